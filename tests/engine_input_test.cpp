/*
 * Drives the engine through scripted pointer, key and text input and checks which node or widget
 * answers. The camera and world hit tests ask for results directly, while the input and widget
 * tests queue events on the app's Input and run a frame before looking at state. The widget tests
 * share a fixture that converts layout points to window pixels, since the pointer works in pixels.
 * Listeners bump local counters or lists, so a test reads clicks and reports from those.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::kFrame;

TEST(EngineCamera, ScreenToWorldAndBack) {
    Camera cam;
    cam.SetScreenSize(720, 1280);
    // The size is half the visible height: 1280 px / (2 × 6.4) gives the 100 px per unit that the
    // expected points below rely on.
    cam.orthographicSize = 6.4f;  // 100 px per unit
    cam.position = {1, 2, -10};
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // Screen y grows downward and world y upward, measured from the camera's position at the
    // screen centre. For (0, 0): x = 1 + (0 - 360) / 100 = -2.6 and y = 2 + (640 - 0) / 100 = 8.4.
    for (Case c : {Case{{360, 640}, {1, 2}}, Case{{0, 0}, {-2.6f, 8.4f}}, Case{{720, 1280}, {4.6f, -4.4f}},
                   Case{{460, 540}, {2, 3}}}) {
        Vec3 w = cam.ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        Vec2 back = cam.WorldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
    // Half width is half height times aspect: 6.4 × 720 / 1280 = 3.6.
    EXPECT_NEAR(cam.WorldHalfWidth(), 3.6f, 1e-5);
}

TEST(EngineHitTest, TopmostOnLayerMask) {
    App app;
    auto* low = app.Spawn<Sprite>("Low", "a");
    low->SetBox({2, 2});
    low->SetLayer(3);
    auto* high = app.Spawn<Sprite>("High", "a");
    high->SetBox({1, 1});
    high->SetLayer(3);
    high->SetSortingOrder(5);
    auto* later = app.Spawn<Node>("Later");  // later in tree order, but order 0 < 5
    later->SetBox({1, 1});
    later->SetLayer(3);
    auto* other = app.Spawn<Node>("OtherLayer");
    other->SetBox({10, 10});
    other->SetLayer(4);
    other->SetLocalPosition({0, 0, 0});

    EXPECT_EQ(app.HitTest({0, 0}, 1u << 3), high);
    // Boxes are centred on their node, so Low reaches 1 unit each way and the two small ones only
    // 0.5. The point (0.8, 0.8) is therefore inside Low alone.
    EXPECT_EQ(app.HitTest({0.8f, 0.8f}, 1u << 3), low) << "outside the small boxes";
    EXPECT_EQ(app.HitTest({0, 0}, 1u << 4), other);
    EXPECT_EQ(app.HitTest({3, 3}, 1u << 3), nullptr);
    high->SetActive(false);
    EXPECT_EQ(app.HitTest({0, 0}, 1u << 3), later) << "equal orders: the last in tree order";
}

TEST(EngineHitTest, BoxFollowsPositionAndScale) {
    App app;
    auto* board = app.Spawn<Node>("Board");
    board->SetLocalScale(0.5f);
    board->SetLocalPosition({-1, 0, 0});
    auto* cell = board->CreateChild<Node>("Cell");
    cell->SetLocalPosition({2, 2, 0});  // world (0, 1), half a unit wide
    cell->SetBox({1, 1});
    // The scaled box spans x -0.25..0.25 and y 0.75..1.25, so 0.2 is inside and 0.3 on the next
    // line just outside. The mask ~0u accepts all layers.
    EXPECT_EQ(app.HitTest({0.2f, 1.2f}, ~0u), cell);
    EXPECT_EQ(app.HitTest({0.3f, 1}, ~0u), nullptr);
}

TEST(EngineInput, PressAndReleaseInOneFrameBothSeenWithOwnPositions) {
    App app;
    Input& in = app.GetInput();
    in.PressPointer({10, 20});
    in.MovePointer({30, 40});
    in.ReleasePointer({50, 60});
    in.PressKey(Key::Back);
    // Events queued since the last frame become visible here together. A press and a release in
    // the same batch must both show up, with the pointer already counted as no longer held.
    app.Frame(kFrame);
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointerHeld());
    EXPECT_EQ(in.PointerDownPosition(), (Vec2{10, 20}));
    EXPECT_EQ(in.PointerUpPosition(), (Vec2{50, 60}));
    EXPECT_TRUE(in.BackPressed());
    EXPECT_TRUE(in.AnyKeyDown());
    // Down, up and key flags last one frame, so a frame without new events clears them.
    app.Frame(kFrame);
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_FALSE(in.GetPointerUp());
    EXPECT_FALSE(in.BackPressed());
    EXPECT_FALSE(in.AnyKeyDown());

    in.PressPointer({1, 1});
    app.Frame(kFrame);
    // The second frame separates the two states: held persists until a release, whereas down
    // belongs to the first frame only.
    app.Frame(kFrame);
    EXPECT_TRUE(in.GetPointerHeld());
    EXPECT_FALSE(in.GetPointerDown());
}

namespace {

struct Ui {
    App app;
    Canvas* canvas;
    explicit Ui(int w = 720, int h = 1280) {
        app.SetScreenSize(w, h);
        canvas = app.Spawn<Canvas>("Canvas");
    }
    // Takes a layout point, not pixels, and delivers press and release in a single frame, so a
    // click has been dispatched by the time it returns.
    void Tap(Vec2 layout) {
        Vec2 s = app.Fit().LayoutToScreen(layout);
        app.GetInput().PressPointer(s);
        app.GetInput().ReleasePointer(s);
        app.Frame(kFrame);
    }
};

// A 100 x 100 rectangle centred on layout point (x, y).
template <class T>
T* Place(Node& parent, const char* name, float x, float y) {
    auto* r = parent.CreateChild<T>(name);
    // Layout points count from the top left with y down, anchored positions from the parent's
    // centre with y up. Layout (200, 300) becomes (-160, 340). The 360 and 640 assume a parent
    // centred on the 720 × 1280 layout.
    r->SetAnchoredPosition({x - 360, 640 - y});
    r->SetSizeDelta({100, 100});
    return r;
}

}  // namespace

TEST(EngineWidgets, ButtonClickGoesToTopmostAndLabelCountsForButton) {
    Ui ui;
    int under = 0, over = 0;
    auto* a = Place<Button>(*ui.canvas, "Under", 200, 300);
    a->onClick.AddListener([&] { ++under; });
    auto* b = Place<Button>(*ui.canvas, "Over", 220, 300);
    b->onClick.AddListener([&] { ++over; });
    auto* label = b->CreateChild<Text>("Label");
    label->Stretch();
    // Makes the text itself the topmost target at the tap point, so the click must find its way
    // from the label up to the button.
    label->raycastTarget = true;

    ui.Tap({220, 300});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // Under spans x 150..250 and Over 170..270, so 155 touches only Under while 220 lies in both.
    ui.Tap({155, 300});
    EXPECT_EQ(under, 1);
    b->interactable = false;
    ui.Tap({220, 300});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1) << "a disabled button still covers what is under it";
}

TEST(EngineWidgets, ClickNeedsPressAndReleaseOnSameButton) {
    Ui ui;
    int clicks = 0;
    Place<Button>(*ui.canvas, "B", 200, 300)->onClick.AddListener([&] { ++clicks; });
    Vec2 on = ui.app.Fit().LayoutToScreen({200, 300});
    Vec2 off = ui.app.Fit().LayoutToScreen({500, 900});
    ui.app.GetInput().PressPointer(on);
    ui.app.Frame(kFrame);
    // Press and release fall in different frames here, and the release point is far outside the
    // button, so the click must be dropped.
    ui.app.GetInput().ReleasePointer(off);
    ui.app.Frame(kFrame);
    EXPECT_EQ(clicks, 0);
    ui.app.GetInput().PressPointer(on);
    ui.app.Frame(kFrame);
    ui.app.GetInput().ReleasePointer(on);
    ui.app.Frame(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST(EngineWidgets, ToggleFlipsAndReports) {
    Ui ui;
    auto* t = Place<Toggle>(*ui.canvas, "Tg", 360, 640);
    auto* mark = t->CreateChild<Image>("Check");
    t->graphic = mark;
    // Fixes the starting state as off before the taps, so that they report true and then false.
    t->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    ui.Tap({360, 640});
    ui.Tap({360, 640});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST(EngineWidgets, TextInputFocusTypingAndEndEdit) {
    Ui ui;
    auto* field = Place<TextInput>(*ui.canvas, "txtLevel", 360, 200);
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    ui.app.GetInput().AddText("12");
    ui.app.Frame(kFrame);
    // The early text is dropped, not saved for later: after focus, "0712" has to fill the four
    // characters alone.
    EXPECT_EQ(field->GetText(), "") << "typing goes nowhere before focus";

    ui.Tap({360, 200});
    EXPECT_TRUE(field->IsFocused());
    ui.app.GetInput().AddText("0712");
    ui.app.Frame(kFrame);
    EXPECT_EQ(field->GetText(), "0712");
    ui.app.GetInput().AddText("9");  // over the limit
    // Within one frame the backspace takes effect before the text, although it is queued after it:
    // "0712" shrinks to "071", then "9" fits the limit and gives "0719". The opposite order would
    // end at "071".
    ui.app.GetInput().PressKey(Key::Backspace);
    ui.app.Frame(kFrame);
    EXPECT_EQ(field->GetText(), "0719");
    EXPECT_EQ(field->textComponent->GetText(), "0719");
    ui.Tap({360, 1000});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"0719"}));

    ui.Tap({360, 200});
    // Enter also ends the edit and reports it, even though the text has not changed since the last
    // report.
    ui.app.GetInput().PressKey(Key::Enter);
    ui.app.Frame(kFrame);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST(EngineWidgets, ButtonHitFollowsCanvasFitOnAWideWindow) {
    Ui ui(1440, 1280);  // scale 1, canvas 1440 wide: the layout area sits in the middle
    int clicks = 0;
    Place<Button>(*ui.canvas, "B", 50, 50)->onClick.AddListener([&] { ++clicks; });
    Vec2 s = ui.app.Fit().LayoutToScreen({50, 50});
    // The 720 spare pixels are split evenly, so the layout starts at x = 360 and layout 50 lands
    // on pixel 410.
    EXPECT_EQ(s, (Vec2{410, 50}));
    ui.Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // This point is in window pixels, left of the layout area; the button covers pixels 360..460
    // across.
    EXPECT_EQ(ui.app.CanvasHitTest({50, 50}), nullptr);
}

TEST(EngineWidgets, ButtonHitFollowsItsMovedParentAndClips) {
    Ui ui;
    int clicks = 0;
    auto* viewport = Place<RectNode>(*ui.canvas, "Viewport", 360, 640);  // layout 310..410 each way
    viewport->SetClipChildren(true);
    auto* list = viewport->CreateChild<Node>("List");  // see-through
    auto* button = list->CreateChild<Button>("B");
    button->SetSizeDelta({100, 100});
    button->SetAnchoredPosition({60, 0});  // half outside the viewport: layout x 370..470
    button->onClick.AddListener([&] { ++clicks; });

    ui.Tap({440, 640});
    EXPECT_EQ(clicks, 0) << "the part outside the viewport is clipped away";
    // At 390 the point is inside both the button and the viewport, which ends at 410; the earlier
    // 440 was inside the button only.
    ui.Tap({390, 640});
    EXPECT_EQ(clicks, 1);

    // Anchored y points up, so -300 moves the centre from layout y 640 to 940.
    viewport->SetAnchoredPosition({0, -300});  // down by 300
    ui.Tap({390, 640});
    EXPECT_EQ(clicks, 1) << "the button went with its parent";
    ui.Tap({390, 940});
    EXPECT_EQ(clicks, 2);

    // A canvas nested in a clipping rectangle is clipped by it too.
    auto* nested = viewport->CreateChild<Canvas>("Nested");
    // The higher order puts this canvas above the button, so Cover takes the next tap and the
    // button's count stays at 2.
    nested->SetSortingOrder(5);
    auto* cover = nested->CreateChild<Button>("Cover");
    cover->Stretch();
    int covered = 0;
    cover->onClick.AddListener([&] { ++covered; });
    ui.Tap({390, 940});
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(clicks, 2);
    ui.Tap({100, 100});
    EXPECT_EQ(covered, 1) << "outside the viewport above the nested canvas";
}
