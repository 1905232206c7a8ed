/*
 * Builds small node trees in an App, runs frames and compares the resulting draw list with worked
 * pixel values or with the list of a second App. Expected positions come from the camera or the
 * canvas fit; order, clips, text runs and hit tests are checked after the same frames. The larger
 * tests change a tree that has been drawn already and ask for the same items as a tree changed
 * before its first frame, and for a revision that moves only when the look does. The rest cover
 * markup, foreseen texts and the bit patterns of matrices.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "backends/common/SameFrame.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Markup.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::kFrame;

namespace {

std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& i : list.items) out.push_back(i.node->Name());
    return out;
}

// A list's revision moves exactly when its items look different from those of the list before.
void ExpectRevisionFollowsTheLook(const DrawList& before, const DrawList& after) {
    // The four-iterator std::equal reports lists of different length as different, so an added or
    // a lost item counts as a change of look.
    const bool same = std::equal(before.items.begin(), before.items.end(), after.items.begin(), after.items.end(),
                                 backends::SameItem);
    EXPECT_EQ(after.revision != before.revision, !same) << "revision " << before.revision << " to " << after.revision;
}

}  // namespace

TEST(EngineDrawList, WorldByOrderThenTreeThenCanvasesByOrder) {
    NullRenderer renderer;
    renderer.pictures["tile"] = {100, 100};
    App app(Backend{&renderer});
    auto* board = app.Spawn<Node>("Board");
    board->CreateChild<Sprite>("B1", "tile")->SetSortingOrder(2);
    board->CreateChild<Sprite>("B2", "tile");
    app.Spawn<Sprite>("Top", "tile")->SetSortingOrder(10);
    app.Spawn<Sprite>("Zero", "tile");
    app.Spawn<Sprite>("Hidden", "tile")->SetActive(false);
    app.Spawn<Sprite>("NoPicture");
    auto* overlay = app.Spawn<Canvas>("Overlay");
    overlay->SetSortingOrder(5);
    overlay->CreateChild<Image>("OverlayImg");
    auto* ui = app.Spawn<Canvas>("Ui");
    ui->CreateChild<Image>("Panel")->CreateChild<Text>("Label");
    app.KeptRoot().CreateChild<Sprite>("Kept", "tile");
    app.Frame(kFrame);
    // World sprites come first: order 0 in tree order (B2, Zero, and Kept under the kept root),
    // then B1 at 2 and Top at 10. The canvases follow, Ui before Overlay at 5 although Overlay was
    // spawned first. Hidden and NoPicture give no item, while an Image without a picture still
    // does.
    EXPECT_EQ(Names(renderer.last),
              (std::vector<std::string>{"B2", "Zero", "Kept", "B1", "Top", "Panel", "Label", "OverlayImg"}));
    EXPECT_TRUE(renderer.last.items[0].world);
    EXPECT_FALSE(renderer.last.items[5].world);
}

TEST(EngineDrawList, SpriteGeometryInScreenPixels) {
    NullRenderer renderer;
    renderer.pictures["tile"] = {256, 128};
    App app(Backend{&renderer});
    app.MainCamera().orthographicSize = 6.4f;  // 100 px per world unit on 720 x 1280
    app.MainCamera().position = {0, 0, -10};
    auto* parent = app.Spawn<Node>("P");
    parent->SetLocalScale(Vec3{-1, 1, 1});
    auto* s = parent->CreateChild<Sprite>("S", "tile");
    s->SetPixelsPerUnit(128);  // 2 x 1 world units
    s->SetLocalPosition({-1, 1, 0});
    s->SetLocalRotation(30);
    s->SetColor({1, 1, 1, 0.25f});
    app.Frame(kFrame);
    const DrawItem& i = app.LastDrawList().items.at(0);
    // World y points up and screen y down, so one unit up is 100 px less than the middle, 640. The
    // mirror of the parent comes out as flipX and the size stays positive.
    EXPECT_NEAR(i.center.x, 360 + 100, 1e-3);  // mirrored parent puts it at x = +1
    EXPECT_NEAR(i.center.y, 640 - 100, 1e-3);
    EXPECT_NEAR(i.size.x, 200, 1e-3);
    EXPECT_NEAR(i.size.y, 100, 1e-3);
    EXPECT_NEAR(i.angle, -30, 1e-4);
    EXPECT_TRUE(i.flipX);
    EXPECT_EQ(i.tint.a, 0.25f);
}

TEST(EngineCanvasFit, ScaleToFitAndCentreTheLayout) {
    struct Case {
        int w, h;
        float scale;
        Vec2 canvas;
        Vec2 layoutOriginOnScreen;
    };
    // The scale is the smaller of w / 720 and h / 1280. For 1280 x 720 that is 720 / 1280 =
    // 0.5625: the canvas is 1280 / 0.5625 = 2275.56 wide, the layout takes 720 * 0.5625 = 405 px,
    // and half of the 875 px left over puts its origin at 437.5.
    for (Case c : {Case{720, 1280, 1, {720, 1280}, {0, 0}}, Case{360, 640, 0.5f, {720, 1280}, {0, 0}},
                   Case{1080, 1280, 1, {1080, 1280}, {180, 0}}, Case{720, 1600, 1, {720, 1600}, {0, 160}},
                   Case{1280, 720, 0.5625f, {2275.5555f, 1280}, {437.5f, 0}}}) {
        CanvasFit fit{c.w, c.h};
        EXPECT_NEAR(fit.Scale(), c.scale, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.CanvasSize().x, c.canvas.x, 1e-2);
        EXPECT_NEAR(fit.CanvasSize().y, c.canvas.y, 1e-2);
        Vec2 o = fit.LayoutToScreen({0, 0});
        EXPECT_NEAR(o.x, c.layoutOriginOnScreen.x, 1e-3);
        EXPECT_NEAR(o.y, c.layoutOriginOnScreen.y, 1e-3);
        Vec2 back = fit.ScreenToLayout(fit.LayoutToScreen({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

TEST(EngineCanvasFit, AnchoredRectanglesFollowEdgesAndCentre) {
    App app;
    app.SetScreenSize(720, 1600);  // taller than the layout: 160 px more above and below
    auto* canvas = app.Spawn<Canvas>("C");
    auto* top = canvas->CreateChild<Image>("TopBar");
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 120});
    auto* popup = canvas->CreateChild<Image>("Popup");
    popup->SetSizeDelta({600, 400});
    popup->SetAnchoredPosition({0, -1280});
    auto* child = popup->CreateChild<Image>("Corner");
    child->SetAnchors({1, 1}, {1, 1});
    child->SetSizeDelta({50, 50});
    child->SetPivot({1, 1});

    // No frame has been run: a rectangle works out its place when it is asked. The popup's anchor
    // is the canvas centre, so its top edge is 1600 / 2 - 400 / 2 = 600 px, and an anchored y of
    // -1280 moves it down, since anchored y points up.
    EXPECT_EQ(top->ScreenRect(), (Rect{0, 0, 720, 120})) << "stuck to the window's top edge";
    EXPECT_EQ(popup->ScreenRect(), (Rect{60, 600 + 1280, 600, 400})) << "centred, moved down";
    popup->SetAnchoredPosition({0, 0});
    // Half the scale shrinks the popup about its centre, from 600 x 400 to 300 x 200 at (210,
    // 700). The child is scaled along and stays in the top-right corner: 50 becomes 25, and its
    // left edge is 510 - 25 = 485.
    popup->SetLocalScale(0.5f);
    EXPECT_EQ(popup->ScreenRect(), (Rect{210, 700, 300, 200}));
    EXPECT_EQ(child->ScreenRect(), (Rect{485, 700, 25, 25}));
    // The local point is in the popup's own units, measured from its pivot with y up, so the
    // shrunk popup still has its corner at (300, 200).
    auto local = popup->ScreenToLocal({510, 700});  // the popup's top-right corner
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 300, 1e-3);
    EXPECT_NEAR(local->y, 200, 1e-3);
}

TEST(EngineDrawList, CanvasItemsImageFillTextRunsAndClip) {
    App app;
    app.SetScreenSize(360, 640);  // half size: everything at scale 0.5
    auto* canvas = app.Spawn<Canvas>("C");
    auto* clip = canvas->CreateChild<Image>("Clip");
    clip->SetSizeDelta({200, 200});
    clip->SetClipChildren(true);
    auto* bar = clip->CreateChild<Image>("Bar", "bar");
    bar->SetSizeDelta({400, 40});
    bar->SetFillAmount(0.25f);
    auto* text = canvas->CreateChild<Text>("T");
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetText("Level <size=60><color=#ff0000>7</color></size>");
    app.Frame(kFrame);
    const auto& items = app.LastDrawList().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Solid);
    const DrawItem& b = items[1];
    EXPECT_EQ(b.picture, "bar");
    // A quarter filled cuts the source to its left quarter and the item with it: 400 * 0.5 * 0.25
    // = 50 px, starting at 180 - 100 = 80. The clip does not shorten the item; it travels beside
    // it as a 100 px square round the middle of the window.
    EXPECT_EQ(b.source, (Rect{0, 0, 0.25f, 1}));
    EXPECT_NEAR(b.size.x, 50, 1e-4);  // a quarter of 400, at scale 0.5
    EXPECT_NEAR(b.center.x, 180 - 100 + 25, 1e-4);
    EXPECT_TRUE(b.clipped);
    EXPECT_EQ(b.clip, (Rect{130, 270, 100, 100}));
    const DrawItem& t = items[2];
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[0].text, "Level ");
    EXPECT_EQ(t.runs[0].size, 20);
    EXPECT_EQ(t.runs[1].size, 30);
    EXPECT_EQ(t.runs[1].color, (Color{1, 0, 0, 1}));
}

TEST(EngineMarkup, RunsFromTags) {
    const Color base{0.1f, 0.2f, 0.3f, 1};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Color red{1, 0, 0, 1};
    // A size tag that does not parse stays in the text, and so does its closing tag. An unknown
    // colour name is different: the tag is taken out and the colour around it goes on. A closing
    // tag counts only for the innermost open tag, so a size closed inside an open colour is
    // printed as text.
    std::vector<Case> cases = {
        {"plain", {{"plain", 30, base}}},
        {"<size=25>Hint</size> x2", {{"Hint", 25, base}, {" x2", 30, base}}},
        {"<color=red>A</color>B", {{"A", 30, red}, {"B", 30, base}}},
        {"<color=#00ff0080>g</color>", {{"g", 30, {0, 1, 0, 128 / 255.0f}}}},
        {"<color=nosuch>keeps</color>", {{"keeps", 30, base}}},
        {"<color=red><color=nosuch>in</color></color>", {{"in", 30, red}}},
        {"<b>bold</b>", {{"bold", 30, base, true}}},
        {"a < b <i>c</i>", {{"a < b <i>c</i>", 30, base}}},
        {"<size=x>bad</size>", {{"<size=x>bad</size>", 30, base}}},
        {"<size=20><color=red>x</size>y", {{"x</size>y", 20, red}}},
        {"two\nlines", {{"two\nlines", 30, base}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMarkup(c.text, 30, base), c.runs) << c.text;
}

TEST(EngineMarkup, TextWidgetFollowsChangesAndPlainMode) {
    // The widget stands alone, without an App. Runs has to reflect the text and style as they are
    // at the call, so each setter below must show at the next Runs with no frame in between.
    Text t;
    t.SetText("<size=10>a</size>");
    EXPECT_EQ(t.Runs().at(0).size, 10);
    t.SetText("b");
    EXPECT_EQ(t.Runs().at(0).text, "b");
    t.SetRichText(false);
    t.SetText("<b>raw</b>");
    EXPECT_EQ(t.Runs().at(0).text, "<b>raw</b>");
    t.SetFontSize(12);
    EXPECT_EQ(t.Runs().at(0).size, 12);
    t.SetRichText(true);
    t.SetText("a<color=#ff0000>b</color>");
    // The widget's alpha also fades runs that have a colour of their own, so the red run keeps its
    // red and takes 0.5; otherwise a fading label would leave its tagged parts behind.
    t.SetColor({0, 0, 0, 0.5f});  // half faded
    ASSERT_EQ(t.Runs().size(), 2u);
    EXPECT_EQ(t.Runs()[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(t.Runs()[1].color, (Color{1, 0, 0, 0.5f}));
}

TEST(EngineMarkup, TextForeseesEachTextOnceTheLastOnesKept) {
    Text text;
    text.Foresee("a");
    // The second call adds no entry but marks the kept one as soon, and the empty text after it is
    // dropped.
    text.Foresee("a", true);  // soon, now
    text.Foresee("");
    EXPECT_EQ(text.Foreseen(), std::vector<std::string>{"a"});
    EXPECT_TRUE(text.ForeseenSoon(0));
    // Foresights is a static count that earlier calls have already raised, so the test compares
    // differences and not the figure itself.
    const uint64_t before = Text::Foresights();
    // The count starts after its first number, at "1", and ends after kForeseenKept steps, which
    // push out the "a" kept before. A count that stands still or runs backwards, as 5 to 5 and 9
    // to 3 below, foresees nothing.
    text.ForeseeCount(0, 1000);  // a long count: its first steps
    EXPECT_EQ(Text::Foresights() - before, Text::kForeseenKept);
    ASSERT_EQ(text.Foreseen().size(), Text::kForeseenKept);
    EXPECT_EQ(text.Foreseen().front(), "1");
    EXPECT_EQ(text.Foreseen().back(), std::to_string(Text::kForeseenKept));
    text.ForeseeCount(5, 5);
    text.ForeseeCount(9, 3);
    EXPECT_EQ(Text::Foresights() - before, Text::kForeseenKept);
}

TEST(EngineDrawList, NestedCanvasDrawsItsOwnOnce) {
    App app;
    auto* outer = app.Spawn<Canvas>("Outer");
    outer->CreateChild<Image>("A");
    // Inner is both a child of Outer and a canvas of its own, so B could be reached along two
    // paths and must come out once, after the items of Outer.
    auto* inner = outer->CreateChild<Canvas>("Inner");
    inner->SetSortingOrder(3);
    inner->CreateChild<Image>("B");
    app.Frame(kFrame);
    EXPECT_EQ(Names(app.LastDrawList()), (std::vector<std::string>{"A", "B"}));
}

namespace {

// Runs an action in its Update: after the frame's widget input, before the draw list.
class OnUpdate : public Node {
public:
    // May be left empty. Once set, the action runs again in each later frame, so it should set
    // values and not add to them.
    std::function<void()> action;

protected:
    void Update(float) override {
        if (action) action();
    }
};

}  // namespace

TEST(EngineDrawList, CanvasItemsFollowTheirParentsAsTheyAreWhenDrawn) {
    App app;  // 720 x 1280: one layout unit per pixel
    auto* canvas = app.Spawn<Canvas>("C");
    auto* viewport = canvas->CreateChild<RectNode>("Viewport");
    viewport->SetSizeDelta({400, 400});
    viewport->SetClipChildren(true);
    auto* group = viewport->CreateChild<Node>("Group");  // see-through: its position is not used
    // A plain Node between two rectangles is passed through: the panel is laid out against the
    // viewport, and this offset of 1000 must not show in the numbers below.
    group->SetLocalPosition({1000, 1000, 0});
    auto* panel = group->CreateChild<RectNode>("Panel");
    panel->Stretch();
    panel->SetAnchoredPosition({100, 0});
    panel->SetClipChildren(true);
    auto* dot = panel->CreateChild<Image>("Dot");
    dot->SetAnchors({1, 1}, {1, 1});
    dot->SetSizeDelta({50, 50});
    auto* mover = app.Spawn<OnUpdate>("Mover");

    app.Frame(kFrame);
    ASSERT_EQ(Names(app.LastDrawList()), (std::vector<std::string>{"Dot"}));
    const DrawItem* item = &app.LastDrawList().items[0];
    // The viewport spans x 160 to 560 and y 440 to 840; the panel is the same square moved right
    // by 100, 260 to 660. The dot is anchored to the panel's top-right corner, (660, 440), and the
    // two clips share x 260 to 560, 300 px.
    EXPECT_EQ(item->center, (Vec2{660, 440}));
    EXPECT_EQ(item->size, (Vec2{50, 50}));
    EXPECT_TRUE(item->clipped);
    EXPECT_EQ(item->clip, (Rect{260, 440, 300, 400})) << "the panel's clip narrowed by the viewport's";

    // A press makes the frame hit-test the canvas before the move happens in Update.
    app.GetInput().PressPointer({360, 640});
    mover->action = [viewport] {
        viewport->SetAnchoredPosition({-100, 50});
        viewport->SetSizeDelta({600, 400});
    };
    app.Frame(kFrame);
    item = &app.LastDrawList().items[0];
    // The viewport now spans x -40 to 560 and y 390 to 790, and the panel x 60 to 660, so the
    // shared clip is 500 px wide. Rectangles kept from the hit test earlier in the frame would
    // still give the old numbers.
    EXPECT_EQ(item->center, (Vec2{660, 390}));
    EXPECT_EQ(item->clip, (Rect{60, 390, 500, 400}));

    // Turned and shrunk: the item agrees with the rectangle's own queries.
    viewport->SetLocalRotation(90);
    viewport->SetLocalScale(0.5f);
    app.Frame(kFrame);
    item = &app.LastDrawList().items[0];
    // From here the expected values come from the nodes' own queries. Mover repeats its action in
    // this frame too, which only sets the same offset and size again. The clip is expected as the
    // overlap of the two screen rectangles.
    const Affine2 m = dot->CanvasMatrix();
    const Vec2 centre = app.Fit().CanvasToScreen(m.Apply(dot->LocalRect().Center()));
    EXPECT_NEAR(item->center.x, centre.x, 1e-3);
    EXPECT_NEAR(item->center.y, centre.y, 1e-3);
    EXPECT_NEAR(item->size.x, 25, 1e-3);
    EXPECT_NEAR(item->angle, -90, 1e-3);
    const Rect p = panel->ScreenRect(), v = viewport->ScreenRect();
    const float x0 = std::max(p.x, v.x), y0 = std::max(p.y, v.y);
    EXPECT_NEAR(item->clip.x, x0, 1e-3);
    EXPECT_NEAR(item->clip.y, y0, 1e-3);
    EXPECT_NEAR(item->clip.w, std::min(p.x + p.w, v.x + v.w) - x0, 1e-3);
    EXPECT_NEAR(item->clip.h, std::min(p.y + p.h, v.y + v.h) - y0, 1e-3);
}

TEST(EngineDrawList, SpritesFollowTheirChainAsItIsWhenDrawn) {
    NullRenderer renderer;
    renderer.pictures["tile"] = {256, 128};
    App app(Backend{&renderer});
    app.MainCamera().orthographicSize = 6.4f;  // 100 px per world unit on 720 x 1280
    app.MainCamera().position = {0, 0, -10};
    auto* grand = app.Spawn<Node>("G");
    grand->SetLocalPosition({1, 0, 1});
    grand->SetLocalRotation(90);
    auto* parent = grand->CreateChild<Node>("P");
    parent->SetLocalPosition({0, 1, 2});
    parent->SetLocalScale(2);
    auto* s = parent->CreateChild<Sprite>("S", "tile");
    s->SetPixelsPerUnit(128);  // 2 x 1 world units
    s->SetLocalPosition({0.5f, 0, 3});
    s->SetLocalRotation(10);
    auto* mover = app.Spawn<OnUpdate>("Mover");

    app.Frame(kFrame);
    const DrawItem* i = &app.LastDrawList().items.at(0);
    EXPECT_NEAR(i->center.x, 360, 1e-3);  // (0.5, 0) doubled and turned a quarter: (0, 1) from P at (0, 0)
    EXPECT_NEAR(i->center.y, 640 - 100, 1e-3);
    EXPECT_NEAR(i->size.x, 400, 1e-3);
    EXPECT_NEAR(i->size.y, 200, 1e-3);
    EXPECT_NEAR(i->angle, -100, 1e-4);
    EXPECT_EQ(s->Position().z, 6);

    mover->action = [grand] { grand->SetLocalPosition({2, -1, 0}); };
    app.Frame(kFrame);
    i = &app.LastDrawList().items.at(0);
    // G at (2, -1) turns P's offset (0, 1) into (-1, 0), which puts P at (1, -1); the sprite is
    // one unit above it, at (1, 0).
    EXPECT_NEAR(i->center.x, 360 + 100, 1e-3);
    EXPECT_NEAR(i->center.y, 640, 1e-3);
    // Compared exactly: the draw list must not reach the position by another order of float
    // operations than Position does.
    EXPECT_EQ(i->center, app.MainCamera().WorldToScreen(s->Position())) << "the same numbers as the node's own";
}

TEST(EngineDrawList, DrawListAndHitTestsFollowEveryChangeOfTheTree) {
    struct Scene {
        App* app;
        Sprite *p, *q;
        Canvas* popup;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        std::vector<std::string> drawn;
        const char *hit, *canvasHit;
    };
    // The sprites share the origin and the same 1 x 1 box, so the world hit test must pick the one
    // drawn last.
    const auto boxed = [](Sprite* s) {
        s->SetBox({1, 1});
        return s;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](Scene&) {}, {"P", "Q", "Panel"}, "Q", "Panel"},
        {"reordered", [](Scene& s) { s.q->SetAsFirstSibling(); }, {"Q", "P", "Panel"}, "P", "Panel"},
        {"hidden", [](Scene& s) { s.q->SetActive(false); }, {"P", "Panel"}, "P", "Panel"},
        {"canvas shown", [](Scene& s) { s.popup->SetActive(true); }, {"P", "Q", "Panel", "Dialog"}, "Q", "Dialog"},
        {"added", [&](Scene& s) { boxed(s.app->Spawn<Sprite>("R", "tile")); }, {"P", "Q", "R", "Panel"}, "R", "Panel"},
        {"moved under a hidden node", [](Scene& s) { s.q->SetParent(s.popup); }, {"P", "Panel"}, "P", "Panel"},
        {"destroyed", [](Scene& s) { s.q->Destroy(); }, {"P", "Panel"}, "P", "Panel"},
        // Only a plain node moves, yet the canvases are drawn in another order.
        {"the node holding a canvas put first", [](Scene& s) {
             s.popup->SetSortingOrder(0);
             s.popup->SetActive(true);
             Node* holder = s.app->Spawn<Node>("Holder");
             s.popup->SetParent(holder);
             // This frame draws the popup under its holder first, so the reorder of the holder is
             // the only change the next frame has to notice.
             s.app->Frame(kFrame);
             holder->SetAsFirstSibling();
         }, {"P", "Q", "Dialog", "Panel"}, "Q", "Panel"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        NullRenderer renderer;
        renderer.pictures["tile"] = {100, 100};
        App app(Backend{&renderer});
        Scene s{&app, boxed(app.Spawn<Sprite>("P", "tile")), boxed(app.Spawn<Sprite>("Q", "tile")), nullptr};
        app.Spawn<Canvas>("Ui")->CreateChild<Image>("Panel")->Stretch();
        s.popup = app.Spawn<Canvas>("Popup");
        s.popup->SetSortingOrder(1);
        s.popup->CreateChild<Image>("Dialog")->Stretch();
        s.popup->SetActive(false);
        app.Frame(kFrame);
        ASSERT_EQ(app.HitTest({0, 0}, ~0u), s.q);
        ASSERT_EQ(app.CanvasHitTest({360, 640})->Name(), "Panel");

        const DrawList before = app.LastDrawList();
        k.change(s);
        app.Frame(kFrame);
        EXPECT_EQ(Names(app.LastDrawList()), k.drawn);
        ExpectRevisionFollowsTheLook(before, app.LastDrawList());
        Node* hit = app.HitTest({0, 0}, ~0u);
        EXPECT_EQ(hit ? hit->Name() : "", k.hit);
        RectNode* canvasHit = app.CanvasHitTest({360, 640});
        EXPECT_EQ(canvasHit ? canvasHit->Name() : "", k.canvasHit);
    }
}

// Each change is made twice, to a tree already drawn and to an equal tree before its first frame.
// The second has no earlier list to reuse, so its items are the reference and no numbers need be
// written down.
TEST(EngineDrawList, WorldItemsAfterAChangeAreThoseOfATreeBuiltChanged) {
    struct Chain {
        Node *grand, *parent;
        Sprite *a, *b, *other;
    };
    const auto build = [](App& app) {
        Chain c;
        c.grand = app.Spawn<Node>("G");
        c.grand->SetLocalPosition({1, 0.5f, 1});
        c.parent = c.grand->CreateChild<Node>("P");
        c.parent->SetLocalRotation(20);
        c.a = c.parent->CreateChild<Sprite>("A", "tile");
        c.a->SetLocalPosition({0.25f, 0, 0});
        c.b = c.parent->CreateChild<Sprite>("B", "wide");
        c.b->SetSortingOrder(1);
        c.other = app.Spawn<Sprite>("O", "tile");
        app.Spawn<Sprite>("Blank");  // no picture until one is set
        return c;
    };
    // A change may touch only the App and the Chain it is given, since it is run once on each of
    // the two trees. Several cases pair two edits, such as a drawing order with a moved chain,
    // because handling one must not lose the other.
    const std::vector<std::pair<const char*, std::function<void(App&, Chain&)>>> changes = {
        {"grandparent scaled", [](App&, Chain& c) { c.grand->SetLocalScale(Vec3{2, -1, 1}); }},
        {"parent turned", [](App&, Chain& c) { c.parent->SetLocalRotation(-45); }},
        {"parent moved", [](App&, Chain& c) { c.parent->SetLocalPosition({0, 0, -3}); }},
        {"picture of another size", [](App&, Chain& c) { c.a->SetPicture("wide"); }},
        {"picture unknown", [](App&, Chain& c) { c.a->SetPicture("missing"); }},
        {"drawing order", [](App&, Chain& c) { c.other->SetSortingOrder(1); }},
        {"picture dropped", [](App&, Chain& c) { c.b->SetPicture(""); }},
        {"drawing order and its chain moved", [](App&, Chain& c) {
             c.a->SetSortingOrder(2);
             c.parent->SetLocalPosition({-1, 0, 0});
         }},
        {"a chain and a sprite in it moved", [](App&, Chain& c) {
             c.grand->SetLocalRotation(90);
             c.a->SetLocalScale(0.5f);
             c.b->SetColor(Color{0, 0, 0, 0.25f});
         }},
        {"a sprite set back as it was", [](App&, Chain& c) {
             // Ends where it began, so the look is the same and the revision must not move, though
             // the node was written to twice.
             c.a->SetLocalPosition({9, 9, 0});
             c.a->SetLocalPosition({0.25f, 0, 0});
         }},
        {"camera moved and zoomed", [](App& app, Chain&) {
             app.MainCamera().position = {1, -2, -10};
             app.MainCamera().orthographicSize = 3;
         }},
        {"picture dropped, another shown", [](App&, Chain& c) {
             c.a->SetPicture("");
             c.grand->CreateChild<Sprite>("N", "tile");
         }},
        {"moved under another parent", [](App&, Chain& c) { c.a->SetParent(c.grand, false); }},
        {"a node added as the parent turns", [](App&, Chain& c) {
             c.parent->CreateChild<Node>("E");
             c.parent->SetLocalRotation(5);
         }},
        {"a picture shown", [](App& app, Chain&) { app.FindNodeAs<Sprite>("Blank")->SetPicture("wide"); }},
        {"tinted", [](App&, Chain& c) { c.a->SetColor(Color{1, 0.5f, 0.5f, 1}); }},
        {"flipped", [](App&, Chain& c) { c.other->SetFlipX(true); }},
        {"sizes and flips", [](App&, Chain& c) {
             c.b->SetSize({3, 1});
             c.b->SetFlipY(true);
             c.other->SetPixelsPerUnit(50);
         }},
    };
    const auto items = [](const DrawList& list) {
        // The node pointers differ between the two Apps, so items are compared by name and look.
        // Floats are compared exactly, without a tolerance.
        std::vector<std::tuple<std::string, std::string, Vec2, Vec2, float, bool, bool, Color>> out;
        for (const DrawItem& i : list.items)
            out.emplace_back(i.node->Name(), i.picture, i.center, i.size, i.angle, i.flipX, i.flipY, i.tint);
        return out;
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        NullRenderer renderer;
        renderer.pictures["tile"] = {100, 100};
        renderer.pictures["wide"] = {300, 100};
        App changed(Backend{&renderer}), fresh(Backend{&renderer});
        Chain c = build(changed), f = build(fresh);
        changed.Frame(kFrame);
        // The second frame draws an unchanged tree, so the change meets a list that has already
        // been carried from one frame to the next.
        changed.Frame(kFrame);
        const DrawList before = changed.LastDrawList();
        change(changed, c);
        change(fresh, f);
        changed.Frame(kFrame);
        fresh.Frame(kFrame);
        EXPECT_EQ(items(changed.LastDrawList()), items(fresh.LastDrawList()));
        ExpectRevisionFollowsTheLook(before, changed.LastDrawList());
        const DrawList after = changed.LastDrawList();
        // A frame with nothing changed must leave the revision alone; otherwise the same change
        // would be reported again and again.
        changed.Frame(kFrame);
        EXPECT_EQ(changed.LastDrawList().revision, after.revision);
    }
}

// Runs the same comparison on canvases, where an item also depends on the sizes, anchors and clips
// of its parents and on a see-through node in between. No picture sizes are registered, as images
// here take their size from the rectangle.
TEST(EngineDrawList, CanvasItemsAfterAChangeAreThoseOfATreeBuiltChanged) {
    struct Ui {
        Canvas *canvas, *popup;
        RectNode *viewport, *panel;
        Node* group;
        Image *bar, *dot;
        Text* label;
    };
    const auto build = [](App& app) {
        Ui u;
        u.canvas = app.Spawn<Canvas>("C");
        u.viewport = u.canvas->CreateChild<RectNode>("Viewport");
        u.viewport->SetSizeDelta({400, 300});
        u.viewport->SetClipChildren(true);
        u.group = u.viewport->CreateChild<Node>("Group");
        u.panel = u.group->CreateChild<RectNode>("Panel");
        u.panel->Stretch();
        u.panel->SetAnchoredPosition({100, -20});
        u.bar = u.panel->CreateChild<Image>("Bar", "bar");
        u.bar->SetSizeDelta({300, 40});
        u.bar->SetFillAmount(0.5f);
        u.dot = u.panel->CreateChild<Image>("Dot");
        u.dot->SetAnchors({1, 1}, {1, 1});
        u.label = u.viewport->CreateChild<Text>("Label");
        u.label->SetText("Level <size=50>7</size>");
        u.popup = app.Spawn<Canvas>("Popup");
        u.popup->CreateChild<Image>("Dialog", "dialog")->Stretch();
        return u;
    };
    const std::vector<std::pair<const char*, std::function<void(App&, Ui&)>>> changes = {
        {"viewport moved", [](App&, Ui& u) { u.viewport->SetAnchoredPosition({-50, 30}); }},
        {"viewport resized", [](App&, Ui& u) { u.viewport->SetSizeDelta({500, 100}); }},
        {"panel turned and shrunk", [](App&, Ui& u) {
             u.panel->SetLocalRotation(30);
             u.panel->SetLocalScale(Vec3{0.5f, -2, 1});
         }},
        {"anchors and pivot", [](App&, Ui& u) {
             u.dot->SetAnchors({0, 0.2f}, {0.5f, 1});
             u.dot->SetPivot({0, 1});
         }},
        {"clip dropped", [](App&, Ui& u) { u.viewport->SetClipChildren(false); }},
        {"a clip added", [](App&, Ui& u) { u.panel->SetClipChildren(true); }},
        {"a canvas clips", [](App&, Ui& u) { u.popup->SetClipChildren(true); }},
        {"fill", [](App&, Ui& u) { u.bar->SetFillAmount(0.75f); }},
        {"tinted", [](App&, Ui& u) { u.dot->SetColor(Color{0, 0, 1, 0.5f}); }},
        {"fill method", [](App&, Ui& u) { u.bar->SetFillMethod(FillMethod::Vertical); }},
        {"picture dropped and another", [](App&, Ui& u) {
             u.bar->SetPicture("");
             u.dot->SetPicture("dot");
         }},
        {"text, colour and layout", [](App&, Ui& u) {
             u.label->SetText("Lv <size=20>12</size> <b>x</b>");
             u.label->SetColor(Color{0, 1, 0, 1});
             u.label->SetHAlign(HAlign::Left);
             u.label->SetWrap(false);
         }},
        {"text restyled", [](App&, Ui& u) {
             u.label->SetFontSize(20);
             u.label->SetBold(true);
             u.label->SetVAlign(VAlign::Bottom);
         }},
        {"markup shown as it is", [](App&, Ui& u) { u.label->SetRichText(false); }},
        {"text faded", [](App&, Ui& u) { u.label->SetAlpha(0.5f); }},
        {"a rectangle and one inside it moved", [](App&, Ui& u) {
             // The inner rectangle is written first and its ancestors after it, so the dot has to
             // be placed by what the panel and the viewport are at the end of the change.
             u.dot->SetAnchoredPosition({-5, 5});
             u.panel->SetSizeDelta({-40, 10});
             u.viewport->SetPivot({0, 0});
         }},
        {"text scaled", [](App&, Ui& u) { u.viewport->SetLocalScale(1.5f); }},
        {"canvases reordered", [](App&, Ui& u) { u.canvas->SetSortingOrder(2); }},
        {"window resized", [](App& app, Ui&) { app.SetScreenSize(1080, 1920); }},
        {"moved under another rectangle", [](App&, Ui& u) { u.dot->SetParent(u.viewport, false); }},
        {"see-through node moved out", [](App&, Ui& u) { u.group->SetParent(u.canvas, false); }},
        {"a rectangle added as its parent moves", [](App&, Ui& u) {
             u.panel->CreateChild<Image>("New")->SetSizeDelta({10, 10});
             u.panel->SetAnchoredPosition({0, 0});
         }},
        {"hidden", [](App&, Ui& u) { u.panel->SetActive(false); }},
        {"destroyed", [](App&, Ui& u) { u.popup->Destroy(); }},
    };
    const auto items = [](const DrawList& list) {
        // A field of DrawItem takes part in the comparison only if it is listed here; one added
        // later needs a place in both the tuple and the emplace_back below.
        std::vector<std::tuple<std::string, DrawItem::Kind, std::string, Vec2, Vec2, float, bool, Color, Rect, bool, Rect,
                               std::vector<TextRun>, HAlign, bool>>
            out;
        for (const DrawItem& i : list.items)
            out.emplace_back(i.node->Name(), i.kind, i.picture, i.center, i.size, i.angle, i.flipY, i.tint, i.source,
                             i.clipped, i.clip, i.runs, i.hAlign, i.wrap);
        return out;
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        App changed, fresh;
        Ui c = build(changed), f = build(fresh);
        changed.Frame(kFrame);
        changed.Frame(kFrame);
        const DrawList before = changed.LastDrawList();
        change(changed, c);
        change(fresh, f);
        changed.Frame(kFrame);
        fresh.Frame(kFrame);
        EXPECT_EQ(items(changed.LastDrawList()), items(fresh.LastDrawList()));
        ExpectRevisionFollowsTheLook(before, changed.LastDrawList());
        const DrawList after = changed.LastDrawList();
        changed.Frame(kFrame);
        EXPECT_EQ(changed.LastDrawList().revision, after.revision);
    }
}

// Frames of animation (an Update that turns a chain, tweens on the canvas) draw what a whole walk of
// the same tree draws: the twin's tree changes every frame, which makes its every list whole.
TEST(EngineDrawList, AnimatedFramesDrawWhatAWholeWalkDraws) {
    struct Spinner : Node {
        void Update(float dt) override {
            SetLocalRotation(LocalRotation() + 90 * dt);
            SetLocalPosition(LocalPosition() + Vec3{dt, 0, 0});
        }
    };
    const auto build = [](App& app) {
        auto* spinner = app.Spawn<Spinner>("Spinner");
        spinner->CreateChild<Sprite>("Arm", "tile")->SetLocalPosition({1, 0, 0});
        app.Spawn<Sprite>("Still", "tile");
        auto* canvas = app.Spawn<Canvas>("C");
        auto* panel = canvas->CreateChild<RectNode>("Panel");
        panel->SetClipChildren(true);
        auto* bar = panel->CreateChild<Image>("Bar", "bar");
        auto* label = panel->CreateChild<Text>("Label", "Lv <b>3</b>");
        // The tweens end at different times, from 0.25 s for the fade to 0.5 s for the text, and
        // the scale starts only after 0.1 s. So the set of nodes that change differs from one
        // stretch of frames to the next.
        TweenAnchorPosY(*panel, 200, 0.3f);
        TweenScale(*bar, 2, 0.2f).SetDelay(0.1f);
        TweenFade(*label, 0, 0.25f);
        TweenColor(*bar, Color{1, 0, 0, 1}, 0.4f);
        TweenValue(*label, 0, 30, 0.5f, [label](float v) { label->SetText(std::to_string(int(v))); });
    };
    const auto items = [](const DrawList& list) {
        std::vector<std::tuple<std::string, Vec2, Vec2, float, Color, Rect, std::vector<TextRun>>> out;
        for (const DrawItem& i : list.items) out.emplace_back(i.node->Name(), i.center, i.size, i.angle, i.tint, i.clip, i.runs);
        return out;
    };
    NullRenderer renderer;
    renderer.pictures["tile"] = {100, 100};
    App noted(Backend{&renderer}), whole(Backend{&renderer});
    build(noted);
    build(whole);
    Node* churn = whole.Spawn<Node>("Churn");
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(f);
        // An empty plain node switched on and off draws nothing, but it changes the tree each
        // frame; spawned active, it is switched off already in frame 0. Only the App named whole
        // has this node, and the noted one must match it.
        churn->SetActive(f % 2 == 1);
        noted.Frame(kFrame);
        whole.Frame(kFrame);
        ASSERT_EQ(items(noted.LastDrawList()), items(whole.LastDrawList()));
    }
}

TEST(EngineMath, UnturnedTransformsAreTheGeneralFormulaBitForBit) {
    const float toRad = 3.14159265358979323846f / 180.0f;
    // Compares the six floats as raw bits, because == takes 0.0 and -0.0 for equal. The copy
    // relies on Affine2 being six floats without padding.
    const auto bits = [](const Affine2& m) {
        std::array<uint32_t, 6> out;
        std::memcpy(out.data(), &m, sizeof out);
        return out;
    };
    // The edge cases for a shortcut at no turn: the sine keeps the sign of -0, and 1e-44 is not
    // zero but becomes zero once multiplied by toRad. With scale (-0, 0) the products also carry
    // signs of zero that a shortcut must reproduce.
    for (float degrees : {0.0f, -0.0f, 1e-44f, -30.0f, 90.0f}) {
        for (Vec2 s : {Vec2{2, -3}, Vec2{-0.0f, 0.0f}}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees, scale " << s.x << " " << s.y);
            const float r = degrees * toRad, cs = std::cos(r), sn = std::sin(r);
            EXPECT_EQ(bits(Affine2::Trs({1, -2}, degrees, s)), bits(Affine2{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 1, -2}));
        }
    }
    for (float a : {1.0f, 0.5f, 0.0f, -1.0f}) {
        for (float b : {0.0f, -0.0f, 1e-30f}) {
            // With b at zero the answer still hangs on signs: a = -1 gives about 180 degrees for b
            // = 0 and -180 for b = -0, so a shortcut that looks only at b == 0 would be wrong
            // there. The sign of a zero result counts too, hence memcmp.
            const float expected = std::atan2(b, a) / toRad, got = Affine2{a, b, 0, 1, 0, 0}.RotationDegrees();
            EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << a << " " << b;
        }
    }
}
