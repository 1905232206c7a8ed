#include "play/GamePlayLayout.h"

#include <algorithm>
#include <functional>
#include <string>

#include "rules/DataScriptTable.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "play/Hint.h"
#include "play/VideoOffers.h"
#include "settings/Setting.h"
#include "shell/AppServices.h"

namespace {

using engine::Vec2;

const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr float kButtonSize = 120;
constexpr float kButtonGap = 140;
constexpr float kVideoItemSize = 80;
constexpr int kBackgroundOrder = -1000;
const engine::Color kInk = engine::Color::White();
const engine::Color kSoftInk = engine::Color::FromRgb(0xbfe3ff);

template <class T>
T* Place(T* made, Vec2 size, Vec2 anchor, Vec2 position) {
    made->SetAnchors(anchor, anchor);
    made->pivot = anchor;
    made->sizeDelta = size;
    made->anchoredPosition = position;
    return made;
}

engine::Image* Picture(engine::Node& parent, const std::string& name, const std::string& picture, Vec2 size,
                       Vec2 anchor, Vec2 position) {
    auto* image = Place(parent.CreateChild<engine::Image>(name, picture), size, anchor, position);
    image->raycastTarget = false;
    return image;
}

engine::Button* AddButton(engine::Node& parent, const std::string& name, const std::string& picture, Vec2 position,
                          std::function<void()> action, float size = kButtonSize) {
    auto* button = parent.CreateChild<engine::Button>(name);
    button->picture = picture;
    Place(button, {size, size}, kCentre, position);
    if (action) button->onClick.AddListener(std::move(action));
    return button;
}

engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text, Vec2 size,
                      float fontSize, engine::Color color, Vec2 position) {
    auto* label = Place(parent.CreateChild<engine::Text>(name, text), size, kCentre, position);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = true;
    return label;
}

// Bars span a window wider than the layout; what they hold stays centred.
void StretchAcross(engine::RectNode& bar) {
    bar.anchorMin.x = 0;
    bar.anchorMax.x = 1;
    bar.sizeDelta.x = 0;
}

void BuildTopBar(engine::Node& canvas, GamePlayController& controller) {
    auto* bar = Picture(canvas, "TopBar", "top_bar", {720, 140}, kTop, {0, -GamePlayLayout::kBannerHeight});
    StretchAcross(*bar);
    const int number = controller.numberLevel;
    AppServices& services = *controller.services;
    AddText(*bar, "txtLevel", "Level " + std::to_string(number % kLevelsPerPack + 1), {320, 60}, 46,
            engine::Color::White(), {0, 16});
    AddText(*bar, "txtNamePack", services.NamePack(number / kLevelsPerPack), {320, 36}, 24,
            engine::Color::FromRgb(0xbfe3ff), {0, -34});
    auto* counter = Picture(*bar, "CoinCounter", "counter_bg", {220, 72}, kCentre, {235, 0});
    Picture(*counter, "IconCoin", "icon_coin", {64, 64}, kCentre, {-78, 0});
    controller.txtCoin = AddText(*counter, "txtCoin", "0", {130, 60}, 36, engine::Color::White(), {22, 0});
    // Over the "+" painted at the counter's right end.
    if (auto* plus = dynamic_cast<engine::RectNode*>(VideoOffers::MakeCoinButton(*counter, services))) {
        plus->SetAnchors(kCentre, kCentre);
        plus->anchoredPosition = {76, 0};
    }
    engine::Node* offer = VideoOffers::MakeVideoOffer(*bar, services);
    if (auto* rect = dynamic_cast<engine::RectNode*>(offer)) {
        rect->SetAnchors(kCentre, kCentre);
        rect->anchoredPosition = {-290, 0};
    }
    if (offer) offer->SetActive(false);
    controller.objWatchVideoReward = offer;
    // In the bar beside the offer: below the bar an 8-row board reaches the bottom bar.
    if (auto* item = dynamic_cast<engine::RectNode*>(VideoOffers::MakeVideoItem(*bar, services))) {
        Place(item, {kVideoItemSize, kVideoItemSize}, kCentre, {-190, 0});
        // Above the item, where the offer beside it leaves room for the words.
        if (auto* label = item->FindAs<engine::RectNode>("txtReward:ItemWatchVideo")) {
            label->SetAnchors(kTop, kTop);
            label->anchoredPosition = {0, -2};
        }
    }
}

void BuildHelp(engine::Node& canvas, GamePlayController& controller) {
    const float top = GamePlayLayout::kBannerHeight + 140 + 16;
    // The panel's picture has a bulb at its left end: the text keeps clear of it.
    auto* panel = Picture(canvas, "objHelp", "help_panel", {660, 120}, kTop, {0, -top});
    controller.txtHelp = AddText(*panel, "txtHelp", "", {560, 100}, 28, engine::Color::White(), {35, 0});
    // The whole panel takes the tap; the button itself draws nothing.
    auto* more = AddButton(*panel, "BtnHowToPlay", "", {0, 0}, [&controller] { controller.BtnHowToPlay(); });
    more->Stretch();
    more->color = engine::Color{1, 1, 1, 0};
    panel->SetActive(false);
    controller.objHelp = panel;
}

void BuildBottomBar(engine::Node& canvas, GamePlayController& controller) {
    auto* bar = Picture(canvas, "BottomBar", "bottom_bar", {720, 180}, kBottom, {0, 0});
    StretchAcross(*bar);
    const float y = -6;
    controller.imgUndo = AddButton(*bar, "Btn_Undo", "btn_undo", {-2 * kButtonGap, y}, [&controller] {
        controller.Btn_Undo();
    });
    controller.imgRestart =
        AddButton(*bar, "Btn_Restart", "btn_restart", {-kButtonGap, y}, [&controller] { controller.Btn_Restart(); });
    controller.EffectBtnUndo();
    controller.hint = Place(bar->CreateChild<Hint>("Btn_Hint"), {kButtonSize, kButtonSize}, kCentre, {0, y});
    controller.imgSound = AddButton(*bar, "ButtonSound", "btn_sound_on", {kButtonGap, y}, [&controller] {
        controller.ButtonSound();
    });
    controller.spriteSound = {"btn_sound_off", "btn_sound_on"};
    AddButton(*bar, "ShowExit", "btn_exit", {2 * kButtonGap, y}, [&controller] { controller.ShowExit(); });
}

engine::Image* Popup(engine::Node& canvas, const std::string& name, const std::string& picture, Vec2 size) {
    auto* popup = Picture(canvas, name, picture, size, kCentre, {0, 0});
    popup->raycastTarget = true;
    popup->SetActive(false);
    return popup;
}

void BuildComplete(engine::Node& canvas, GamePlayController& controller) {
    auto* popup = Popup(canvas, "rtPopupComplete", "popup_panel", {620, 760});
    // Off the top of the screen, so that it slides down into place.
    popup->anchoredPosition = {0, engine::kLayoutHeight};
    auto* ribbon = Picture(*popup, "Ribbon", "popup_ribbon", {560, 130}, kCentre, {0, 350});
    controller.txtTitleComplete = AddText(*ribbon, "txtTitleComplete", "", {460, 70}, 40, engine::Color::White(), {0, 10});
    AddText(*popup, "txtWellDone", "Level complete!", {520, 60}, 44, kInk, {0, 220});
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 120 : 96;
        Picture(*popup, "Star:" + std::to_string(i), "icon_star", {size, size}, kCentre,
                {(i - 1) * 130.0f, i == 1 ? 100.0f : 80.0f});
    }
    controller.txtDiscription = AddText(*popup, "txtDiscription", "", {500, 120}, 32, kSoftInk, {0, -60});
    AddButton(*popup, "PreViewLevel", "btn_previous", {-170, -250}, [&controller] { controller.PreViewLevel(); });
    AddButton(*popup, "Btn_BackLevel", "btn_home", {0, -250}, [&controller] { controller.Btn_BackLevel(); });
    AddButton(*popup, "NextLevel", "btn_next", {170, -250}, [&controller] { controller.NextLevel(); }, 150);
    controller.rtPopupComplete = popup;
}

void BuildRate(engine::Node& canvas, GamePlayController& controller) {
    auto* popup = Popup(canvas, "rtPopupRate", "popup_panel_small", {560, 400});
    popup->SetLocalScale(0.0f);
    AddText(*popup, "txtRateTitle", "Enjoying the game?", {500, 60}, 40, kInk, {0, 116});
    AddText(*popup, "txtRateInfo", "Rate it in the store!", {500, 44}, 28, kSoftInk, {0, 68});
    for (int i = 0; i < 5; ++i)
        Picture(*popup, "RateStar:" + std::to_string(i), "icon_star", {64, 64}, kCentre, {(i - 2) * 76.0f, 10});
    AddButton(*popup, "BtnNo", "btn_close", {-110, -110}, [&controller] { controller.BtnNo(); });
    AddButton(*popup, "BtnYes", "btn_rate", {110, -110}, [&controller] { controller.BtnYes(); });
    controller.rtPopupRate = popup;
}

void BuildExit(engine::Node& canvas, GamePlayController& controller) {
    auto* popup = Popup(canvas, "rtExit", "popup_panel_small", {560, 360});
    popup->SetLocalScale(0.0f);
    AddText(*popup, "txtExitTitle", "Leave this level?", {500, 60}, 40, kInk, {0, 100});
    AddText(*popup, "txtExitInfo", "Back to the level list.", {500, 44}, 28, kSoftInk, {0, 45});
    AddButton(*popup, "Btn_No_Exit", "btn_close", {-110, -80}, [&controller] { controller.Btn_No_Exit(); });
    AddButton(*popup, "Btn_Yes_Exit", "btn_home", {110, -80}, [&controller] { controller.Btn_Yes_Exit(); });
    controller.rtExit = popup;
}

// Behind the board in the world, covering the camera's view whatever the window's shape.
void BuildBackground(engine::Node& root) {
    if (!root.GetApp()) return;
    const engine::Camera& camera = root.GetApp()->MainCamera();
    const float height = 2 * camera.orthographicSize;
    const float width = camera.ScreenHeight() > 0 ? height * camera.ScreenWidth() / camera.ScreenHeight() : 0;
    const float cover = std::max(1.0f, width / (height * engine::kLayoutWidth / engine::kLayoutHeight));
    auto* background = root.CreateChild<engine::Sprite>("imgBackground", "screen_bg");
    background->size = {height * engine::kLayoutWidth / engine::kLayoutHeight * cover, height * cover};
    background->SetLocalPosition({camera.position.x, camera.position.y, 0});
    background->sortingOrder = kBackgroundOrder;
}

}  // namespace

void GamePlayLayout::Build(engine::Node& root, GamePlayController& controller) {
    BuildBackground(root);
    auto* canvas = root.CreateChild<engine::Canvas>("GamePlayCanvas");
    BuildTopBar(*canvas, controller);
    BuildHelp(*canvas, controller);
    BuildBottomBar(*canvas, controller);
    auto* panel = canvas->CreateChild<engine::Image>("objPanelPopup", "panel_dim");
    panel->Stretch();
    panel->SetActive(false);
    controller.objPanelPopup = panel;
    BuildComplete(*canvas, controller);
    BuildRate(*canvas, controller);
    BuildExit(*canvas, controller);
}

void GamePlayLayout::ShowSoundIcon(GamePlayController& controller) {
    if (!controller.imgSound || controller.spriteSound.size() < 2) return;
    controller.imgSound->picture = controller.spriteSound[controller.isSound ? 1 : 0];
}
