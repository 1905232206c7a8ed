/*
 * Builds the game-play screen under the given root: a world background, then a canvas with the top
 * bar, help panel, bottom bar, dimming panel and three popups. Build hands the nodes that change
 * later to the controller through its fields, and the buttons call back into it by reference, so
 * the controller must outlive them. numberLevel and services must be set before Build, because
 * titles, pack names and foreseen texts are made from them. The help panel, offer, dimming panel
 * and popups start hidden. ShowSoundIcon can be called afterwards to match the sound button to
 * isSound.
 */
#include "play/GamePlayLayout.h"

#include <algorithm>
#include <string>

#include "rules/DataScriptTable.h"
#include "board/GamePlayController.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "play/Hint.h"
#include "play/VideoOffers.h"
#include "settings/Setting.h"
#include "services/AppServices.h"

namespace {

namespace layout = engine::layout;
using engine::Vec2;
using layout::kCentre;
using layout::kTop;

constexpr Vec2 kButton{120, 120};
constexpr float kButtonGap = 140;
constexpr float kVideoItemSize = 80;
constexpr int kBackgroundOrder = -1000;
const engine::Color kInk = engine::Color::White();
const engine::Color kSoftInk = engine::Color::FromRgb(0xbfe3ff);

// The level the completion popup's "next" opens.
int NextLevelNumber(int number) { return std::clamp(number + 1, 1, GamePlayController::kLastLevel); }

void BuildTopBar(engine::Node& canvas, GamePlayController& controller) {
    auto* bar = layout::PinToEdge(layout::AddPicture(canvas, "TopBar", "top_bar", {}, {}), layout::Edge::Top, 140,
                                  GamePlayLayout::kBannerHeight);
    const int number = controller.numberLevel;
    AppServices& services = *controller.services;
    // Levels are numbered afresh in each pack: with 20 per pack, 43 becomes "Level 4".
    const auto title = [](int level) { return "Level " + std::to_string(level % kLevelsPerPack + 1); };
    // The next level's bar, foreseen: the page renders its words while this level is played.
    const int next = NextLevelNumber(number);
    // On the last level the clamp makes next equal to number, as OpenLevel does, so the title
    // foreseen is the current one.
    layout::AddText(*bar, "txtLevel", title(number), {.size = 46, .bold = true}, {0, 16}, {320, 60})
        ->Foresee(title(next));
    layout::AddText(*bar, "txtNamePack", services.NamePack(number / kLevelsPerPack),
                    {.size = 24, .color = kSoftInk, .bold = true}, {0, -34}, {320, 36})
        ->Foresee(services.NamePack(next / kLevelsPerPack));
    auto* counter = layout::AddPicture(*bar, "CoinCounter", "counter_bg", {235, 0}, {220, 72});
    layout::AddPicture(*counter, "IconCoin", "icon_coin", {-78, 0}, {64, 64});
    controller.txtCoin = layout::AddText(*counter, "txtCoin", "0", {.size = 36, .bold = true}, {22, 0}, {130, 60});
    // Over the "+" painted at the counter's right end.
    if (auto* plus = dynamic_cast<engine::RectNode*>(VideoOffers::MakeCoinButton(*counter, services))) {
        plus->SetAnchors(kCentre, kCentre);
        plus->SetAnchoredPosition({76, 0});
    }
    // The offer may be null or not a RectNode, so placing and hiding are checked apart; the
    // controller's field may end up null.
    engine::Node* offer = VideoOffers::MakeVideoOffer(*bar, services);
    if (auto* rect = dynamic_cast<engine::RectNode*>(offer)) {
        rect->SetAnchors(kCentre, kCentre);
        rect->SetAnchoredPosition({-290, 0});
    }
    if (offer) offer->SetActive(false);
    controller.objWatchVideoReward = offer;
    // In the bar beside the offer: below the bar an 8-row board reaches the bottom bar.
    if (auto* item = dynamic_cast<engine::RectNode*>(VideoOffers::MakeVideoItem(*bar, services))) {
        layout::Place(item, {-190, 0}, {kVideoItemSize, kVideoItemSize}, kCentre);
        // Above the item, where the offer beside it leaves room for the words.
        if (auto* label = item->FindAs<engine::RectNode>("txtReward:ItemWatchVideo")) {
            // Found by its node name, so renaming that node leaves the label where it was built.
            label->SetAnchors(kTop, kTop);
            label->SetAnchoredPosition({0, -2});
        }
    }
}

void BuildHelp(engine::Node& canvas, GamePlayController& controller) {
    // The 140 is the height BuildTopBar gives its bar, which starts kBannerHeight down; 16 more is
    // the gap. Change one 140 and the other must follow.
    const float top = GamePlayLayout::kBannerHeight + 140 + 16;
    // The panel's picture has a bulb at its left end: the text keeps clear of it.
    auto* panel =
        layout::Place(layout::AddPicture(canvas, "objHelp", "help_panel", {}, {}), {0, -top}, {660, 120}, kTop);
    controller.txtHelp = layout::AddText(*panel, "txtHelp", "", {.size = 28, .bold = true}, {35, 0}, {560, 100});
    // FindHelp can give null for a level, and then nothing is foreseen.
    if (const std::string* help = controller.services->FindHelp(NextLevelNumber(controller.numberLevel)))
        controller.txtHelp->Foresee(*help);
    // The whole panel takes the tap; the button itself draws nothing.
    auto* more = layout::AddButton(*panel, "BtnHowToPlay", "", {}, {}, [&controller] { controller.BtnHowToPlay(); });
    more->Stretch();
    more->SetColor(engine::Color{1, 1, 1, 0});
    panel->SetActive(false);
    controller.objHelp = panel;
}

void BuildBottomBar(engine::Node& canvas, GamePlayController& controller) {
    auto* bar =
        layout::PinToEdge(layout::AddPicture(canvas, "BottomBar", "bottom_bar", {}, {}), layout::Edge::Bottom, 180);
    // Five slots: undo, restart, hint, sound, exit.
    const auto slot = [](int i) { return Vec2{layout::Spread(i, 5, kButtonGap), -6}; };
    controller.imgUndo =
        layout::AddButton(*bar, "Btn_Undo", "btn_undo", slot(0), kButton, [&controller] { controller.Btn_Undo(); });
    controller.imgRestart = layout::AddButton(*bar, "Btn_Restart", "btn_restart", slot(1), kButton,
                                              [&controller] { controller.Btn_Restart(); });
    // Must follow the line that sets imgUndo, so that the call finds the button.
    controller.EffectBtnUndo();
    controller.hint = layout::Place(bar->CreateChild<Hint>("Btn_Hint"), slot(2), kButton, kCentre);
    controller.imgSound = layout::AddButton(*bar, "ButtonSound", "btn_sound_on", slot(3), kButton,
                                            [&controller] { controller.ButtonSound(); });
    // The order matters: ShowSoundIcon picks index 0 for sound off and 1 for on.
    controller.spriteSound = {"btn_sound_off", "btn_sound_on"};
    layout::AddButton(*bar, "ShowExit", "btn_exit", slot(4), kButton, [&controller] { controller.ShowExit(); });
}

engine::Image* Popup(engine::Node& canvas, const std::string& name, const std::string& picture, Vec2 size) {
    // The popup takes presses that land on it instead of letting them through to what lies below.
    auto* popup = layout::AddPicture(canvas, name, picture, {0, 0}, size, layout::Presses::Take);
    popup->SetActive(false);
    return popup;
}

void BuildComplete(engine::Node& canvas, GamePlayController& controller) {
    // Starts one layout height from the centre and slides to {0, 0} in ShowPopupComplete, which
    // needs this node to be a RectNode.
    auto* popup = Popup(canvas, "rtPopupComplete", "popup_panel", {620, 760});
    // Off the top of the screen, so that it slides down into place.
    popup->SetAnchoredPosition({0, engine::kLayoutHeight});
    auto* ribbon = layout::AddPicture(*popup, "Ribbon", "popup_ribbon", {0, 350}, {560, 130});
    controller.txtTitleComplete =
        layout::AddText(*ribbon, "txtTitleComplete", "", {.size = 40, .bold = true}, {0, 10}, {460, 70});
    layout::AddText(*popup, "txtWellDone", "Level complete!", {.size = 44, .color = kInk, .bold = true}, {0, 220},
                    {520, 60});
    // Three stars are shown whatever the play was like; the middle one is larger (120 against 96)
    // and 20 units higher.
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 120 : 96;
        layout::AddPicture(*popup, "Star:" + std::to_string(i), "icon_star",
                           {layout::Spread(i, 3, 130), i == 1 ? 100.0f : 80.0f}, {size, size});
    }
    controller.txtDiscription = layout::AddText(*popup, "txtDiscription", "",
                                                {.size = 32, .color = kSoftInk, .bold = true}, {0, -60}, {500, 120});
    // Filled in as the popup opens; foreseen, so that their words are rendered ahead.
    controller.txtTitleComplete->Foresee(controller.screen.CompleteTitle());
    // The line foreseen here matches the one shown after the solve. For a first solve of level 7
    // the stored level goes from 7 to 8, but 7 is not below 7 - 1 or 8 - 1, so PercentComplete
    // takes its last return both times; a replay leaves the stored level alone.
    controller.txtDiscription->Foresee(controller.screen.CompleteLine());
    layout::AddButton(*popup, "PreViewLevel", "btn_previous", {-170, -250}, kButton,
                      [&controller] { controller.PreViewLevel(); });
    layout::AddButton(*popup, "Btn_BackLevel", "btn_home", {0, -250}, kButton,
                      [&controller] { controller.Btn_BackLevel(); });
    layout::AddButton(*popup, "NextLevel", "btn_next", {170, -250}, {150, 150},
                      [&controller] { controller.NextLevel(); });
    controller.rtPopupComplete = popup;
}

void BuildRate(engine::Node& canvas, GamePlayController& controller) {
    auto* popup = Popup(canvas, "rtPopupRate", "popup_panel_small", {560, 400});
    // Scale 0 as well as inactive: opening it takes both activating it and scaling it up.
    popup->SetLocalScale(0.0f);
    layout::AddText(*popup, "txtRateTitle", "Enjoying the game?", {.size = 40, .color = kInk, .bold = true}, {0, 116},
                    {500, 60});
    layout::AddText(*popup, "txtRateInfo", "Rate it in the store!", {.size = 28, .color = kSoftInk, .bold = true},
                    {0, 68}, {500, 44});
    for (int i = 0; i < 5; ++i)
        layout::AddPicture(*popup, "RateStar:" + std::to_string(i), "icon_star", {layout::Spread(i, 5, 76), 10},
                           {64, 64});
    layout::AddButton(*popup, "BtnNo", "btn_close", {-110, -110}, kButton, [&controller] { controller.BtnNo(); });
    layout::AddButton(*popup, "BtnYes", "btn_rate", {110, -110}, kButton, [&controller] { controller.BtnYes(); });
    controller.rtPopupRate = popup;
}

void BuildExit(engine::Node& canvas, GamePlayController& controller) {
    auto* popup = Popup(canvas, "rtExit", "popup_panel_small", {560, 360});
    // Starts at scale 0 like the rate popup, so activating it alone shows nothing.
    popup->SetLocalScale(0.0f);
    layout::AddText(*popup, "txtExitTitle", "Leave this level?", {.size = 40, .color = kInk, .bold = true}, {0, 100},
                    {500, 60});
    layout::AddText(*popup, "txtExitInfo", "Back to the level list.", {.size = 28, .color = kSoftInk, .bold = true},
                    {0, 45}, {500, 44});
    layout::AddButton(*popup, "Btn_No_Exit", "btn_close", {-110, -80}, kButton,
                      [&controller] { controller.Btn_No_Exit(); });
    layout::AddButton(*popup, "Btn_Yes_Exit", "btn_home", {110, -80}, kButton,
                      [&controller] { controller.Btn_Yes_Exit(); });
    controller.rtExit = popup;
}

// Behind the board in the world, covering the camera's view whatever the window's shape.
void BuildBackground(engine::Node& root) {
    if (!root.GetApp()) return;
    const engine::Camera& camera = root.GetApp()->MainCamera();
    // orthographicSize is half the view's height: 5 gives a view 10 units high.
    const float height = 2 * camera.orthographicSize;
    // Width follows from the window's shape: 10 high in a 1600 by 800 window is 20 wide. A screen
    // height of 0 gives 0 instead of a division by zero.
    const float width = camera.ScreenHeight() > 0 ? height * camera.ScreenWidth() / camera.ScreenHeight() : 0;
    // The picture is taken at the view's height in the layout's proportions; cover then enlarges
    // it when the view is wider. If it were 5 by 10 against a view 20 by 10, a scale of 4 would
    // make it 20 by 40.
    const Vec2 picture{height * engine::kLayoutWidth / engine::kLayoutHeight, height};
    const float cover = layout::CoverScale(picture, {width, height});
    auto* background = root.CreateChild<engine::Sprite>("imgBackground", "screen_bg");
    background->SetSize({picture.x * cover, height * cover});
    // Local coordinates centre it on the camera only while root itself is unmoved and unscaled; a
    // later camera move doesn't carry it along.
    background->SetLocalPosition({camera.position.x, camera.position.y, 0});
    background->SetSortingOrder(kBackgroundOrder);
}

}  // namespace

void GamePlayLayout::Build(engine::Node& root, GamePlayController& controller) {
    BuildBackground(root);
    auto* canvas = root.CreateChild<engine::Canvas>("GamePlayCanvas");
    BuildTopBar(*canvas, controller);
    BuildHelp(*canvas, controller);
    BuildBottomBar(*canvas, controller);
    // Child order matters: the panel comes after the bars and before the popups, which puts it
    // between them.
    auto* panel = layout::AddCover(*canvas, "objPanelPopup", "panel_dim");
    panel->SetActive(false);
    controller.objPanelPopup = panel;
    BuildComplete(*canvas, controller);
    BuildRate(*canvas, controller);
    BuildExit(*canvas, controller);
}

void GamePlayLayout::ShowSoundIcon(GamePlayController& controller) {
    // Does nothing until BuildBottomBar has made the button and both picture names.
    if (!controller.imgSound || controller.spriteSound.size() < 2) return;
    controller.imgSound->SetPicture(controller.spriteSound[controller.isSound ? 1 : 0]);
}
