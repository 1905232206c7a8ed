#include "shell/NotifyPopup.h"

#include "engine/Tween.h"
#include "settings/Setting.h"
#include "shell/ShellLayout.h"
#include "shell/SoundController.h"

namespace {

void Play(TypeSound sound) {
    if (SoundController::instance) SoundController::instance->PlaySound(sound);
}

}  // namespace

NotifyPopup* NotifyPopup::Create(engine::Node& parent) {
    auto* popup = parent.CreateChild<NotifyPopup>("NotifyPopup");
    popup->sortingOrder = kSortingOrder;
    shell_layout::AddDim(*popup, "imgDim");
    popup->objPopup = shell_layout::AddImage(*popup, "objPopup", "popup_panel_small", {0, 0}, {600, 380});
    popup->txtNotify = shell_layout::AddText(*popup->objPopup, "txtNotify", "", 42, {0, 60}, {540, 180});
    auto* ok = shell_layout::AddButton(*popup->objPopup, "BtnOK", "OK", {0, -110}, {240, 96});
    ok->onClick.AddListener([popup] { popup->BtnOK(); });
    popup->SetActive(false);
    return popup;
}

void NotifyPopup::ShowNotify(const std::string& text) {
    if (isShow) return;
    isShow = true;
    txtNotify->SetText(text);
    SetActive(true);
    objPopup->SetLocalScale(0.0f);
    Play(TypeSound::showpopup);
    engine::TweenScale(*objPopup, 1.0f, Setting::TIME_SHOW_POPUP).SetEase(engine::Ease::OutBack);
}

void NotifyPopup::BtnOK() {
    Play(TypeSound::button);
    engine::TweenScale(*objPopup, 0.0f, Setting::TIME_SHOW_POPUP)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            isShow = false;
            SetActive(false);
        });
}
