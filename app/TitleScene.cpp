#include "app/TitleScene.h"

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Tween.h"

namespace app {

namespace {

engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 at, engine::Vec2 box) {
    auto* t = parent.CreateChild<engine::Text>(name, text);
    t->fontSize = size;
    t->color = engine::Color::White();
    t->anchoredPosition = at;
    t->sizeDelta = box;
    return t;
}

}  // namespace

void TitleScreen::Register(engine::App& app) { app.RegisterScene(kSceneName, Build); }

// World: the camera shows 10 units top to bottom; the picture is 3 units wide, bobbing between 0.6
// and 0.9 above the centre. Canvas (layout units, origin at the centre, y up): title 470 above,
// button 400 below.
void TitleScreen::Build(engine::App& app, engine::Node& root) {
    app.MainCamera().backgroundColor = engine::Color::FromRgb(0x0b1d33);
    auto* screen = root.CreateChild<TitleScreen>("TitleScreen");
    screen->sIcon = root.CreateChild<engine::Sprite>("sIcon", kPicture);
    screen->sIcon->size = {3, 3};
    screen->sIcon->SetLocalPosition({0, 0.6f, 0});

    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    screen->txtTitle = AddText(*canvas, "txtTitle", kTitle, 40, {0, 470}, {680, 120});
    screen->txtPlays = AddText(*canvas, "txtPlays", "Press Play", 30, {0, -290}, {600, 60});

    auto* spinner = canvas->CreateChild<engine::Image>("imgSpinner");
    spinner->color = engine::Color::FromRgb(0x7fd4ff);
    spinner->anchoredPosition = {0, -180};
    spinner->sizeDelta = {40, 40};
    spinner->raycastTarget = false;

    auto* button = canvas->CreateChild<engine::Button>("BtnPlay");
    button->color = engine::Color::FromRgb(0x2f7fd0);
    button->anchoredPosition = {0, -400};
    button->sizeDelta = {320, 110};
    button->onClick.AddListener([screen] { screen->BtnPlay(); });
    AddText(*button, "txtPlay", "Play", 44, {0, 0}, {320, 110})->bold = true;
}

void TitleScreen::Start() {
    engine::TweenLocalMoveAxis(*sIcon, engine::Axis::Y, 0.9f, 1.2f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    if (auto* spinner = GetApp()->FindNode("imgSpinner")) {
        engine::TweenRotate(*spinner, -360, 3).SetEase(engine::Ease::Linear).SetLoops(-1);
    }
}

void TitleScreen::BtnPlay() {
    GetApp()->Effects().PlayOneShot(kClickSound);
    ++plays;
    txtPlays->SetText("Plays: " + std::to_string(plays));
}

}  // namespace app
