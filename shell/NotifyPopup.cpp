/*
 * Shows one message in a popup that grows in and shrinks out. The isShow flag spans the whole
 * cycle, from ShowNotify until the closing tween that BtnOK starts has finished. While it is set,
 * ShowNotify returns without touching the text on screen.
 */
#include "shell/NotifyPopup.h"

#include "engine/Layout.h"
#include "engine/Tween.h"
#include "settings/Setting.h"
#include "shell/SoundController.h"

namespace layout = engine::layout;

namespace {

void Play(TypeSound sound) {
    if (SoundController::instance) SoundController::instance->PlaySound(sound);
}

}  // namespace

NotifyPopup* NotifyPopup::Create(engine::Node& parent) {
    auto* popup = parent.CreateChild<NotifyPopup>("NotifyPopup");
    popup->SetSortingOrder(kSortingOrder);
    layout::AddCover(*popup, "imgDim", "panel_dim");
    popup->objPopup =
        layout::AddPicture(*popup, "objPopup", "popup_panel_small", {0, 0}, {600, 380}, layout::Presses::Take);
    popup->txtNotify = layout::AddText(*popup->objPopup, "txtNotify", "", {.size = 42}, {0, 60}, {540, 180});
    auto* ok = layout::AddButton(*popup->objPopup, "BtnOK", "btn_bg_blue", {0, -110}, {240, 96},
                                 [popup] { popup->BtnOK(); });
    layout::AddCaption(*ok, "txtBtnOK", "OK", {.size = 40, .bold = true});
    popup->SetActive(false);
    return popup;
}

void NotifyPopup::ShowNotify(const std::string& text) {
    if (isShow) return;
    isShow = true;
    txtNotify->SetText(text);
    SetActive(true);
    // Starts from zero on each showing, so the OutBack tween has the full range to grow through.
    objPopup->SetLocalScale(0.0f);
    Play(TypeSound::showpopup);
    engine::TweenScale(*objPopup, 1.0f, Setting::TIME_SHOW_POPUP).SetEase(engine::Ease::OutBack);
}

void NotifyPopup::BtnOK() {
    Play(TypeSound::button);
    engine::TweenScale(*objPopup, 0.0f, Setting::TIME_SHOW_POPUP)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            // Reset only when the shrink ends, 0.5 s after the click. Clearing it in BtnOK
            // directly would let a new notice open and then be hidden by this callback.
            isShow = false;
            SetActive(false);
        });
}
