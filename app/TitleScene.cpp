/*
 * Sets up a small scene with a moving picture, a spinner and a button that counts its presses.
 * Build creates the nodes under the scene root and stores pointers to some of them in the
 * TitleScreen node; Start and the button's handler work through those pointers. Build must
 * therefore have set the picture before Start runs, as Start uses it without a null test.
 */
#include "app/TitleScene.h"

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "engine/Tween.h"

namespace app {

namespace layout = engine::layout;

void TitleScreen::Register(engine::App& app) { app.RegisterScene(kSceneName, Build); }

// World: the camera shows 10 units top to bottom; the picture is 3 units wide, bobbing between 0.6
// and 0.9 above the centre. Canvas (layout units, origin at the centre, y up): title 470 above,
// button 400 below.
void TitleScreen::Build(engine::App& app, engine::Node& root) {
    app.MainCamera().backgroundColor = engine::Color::FromRgb(0x0b1d33);
    auto* screen = root.CreateChild<TitleScreen>("TitleScreen");
    screen->sIcon = root.CreateChild<engine::Sprite>("sIcon", kPicture);
    screen->sIcon->SetSize({3, 3});
    screen->sIcon->SetLocalPosition({0, 0.6f, 0});

    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    screen->txtTitle = layout::AddText(*canvas, "txtTitle", kTitle, {.size = 40}, {0, 470}, {680, 120});
    screen->txtPlays = layout::AddText(*canvas, "txtPlays", "Press Play", {.size = 30}, {0, -290}, {600, 60});
    layout::AddPicture(*canvas, "imgSpinner", "", {0, -180}, {40, 40})->SetColor(engine::Color::FromRgb(0x7fd4ff));
    // The handler keeps a raw pointer to the screen node, so that node must live as long as the
    // button can be pressed.
    auto* button = layout::AddButton(*canvas, "BtnPlay", "", {0, -400}, {320, 110}, [screen] { screen->BtnPlay(); });
    button->SetColor(engine::Color::FromRgb(0x2f7fd0));
    layout::AddCaption(*button, "txtPlay", "Play", {.size = 44, .bold = true});
}

void TitleScreen::Start() {
    // Starts from the 0.6 that Build set, so the two heights belong together: changing one changes
    // the bobbing range.
    engine::TweenLocalMoveAxis(*sIcon, engine::Axis::Y, 0.9f, 1.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Build keeps no pointer to the spinner, so it is found by name; if the name changes there, it
    // just stops spinning.
    if (auto* spinner = GetApp()->FindNode("imgSpinner")) {
        engine::TweenRotate(*spinner, -360, 3).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void TitleScreen::BtnPlay() {
    GetApp()->Effects().PlayOneShot(kClickSound);
    // Counted before the text is built, so the first press replaces "Press Play" with "Plays: 1".
    ++plays;
    txtPlays->SetText("Plays: " + std::to_string(plays));
}

}  // namespace app
