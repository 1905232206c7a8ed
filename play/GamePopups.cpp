// The rate popup, offered once a run after some solved levels and followed by the completion
// popup, and the exit popup that leaves for level select. Their buttons share the click lock.
#include "board/GamePlayController.h"
#include "board/GamePlayScreen.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/RectNode.h"
#include "engine/Tween.h"
#include "services/AppServices.h"
#include "settings/Setting.h"

namespace {

constexpr float kPopupTime = Setting::TIME_SHOW_POPUP;

// Whatever the answer, the completion popup follows once the rate popup is gone.
void SlideRateOut(GamePlayScreen& screen) {
    auto* popup = dynamic_cast<engine::RectNode*>(screen.rtPopupRate);
    if (!popup) return;
    engine::TweenAnchorPosY(*popup, -engine::kLayoutHeight, kPopupTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([&screen] {
            screen.rtPopupRate->SetActive(false);
            screen.ShowPopupComplete();
        });
}

}  // namespace

void GamePlayScreen::ShowRate() {
    if (click || !rtPopupRate) return;
    board.StartRoutine(HandleTimeClick());
    if (objPanelPopup) objPanelPopup->SetActive(true);
    rtPopupRate->SetActive(true);
    engine::TweenScale(*rtPopupRate, 1.0f, kPopupTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { popupShow = PopupShow::popup_rate; });
}

void GamePlayScreen::BtnYes() {
    if (click) return;
    PlayGameSound(TypeSound::button);
    board.StartRoutine(HandleTimeClick());
    board.services->Rate();
    SlideRateOut(*this);
}

void GamePlayScreen::BtnNo() { HideRate(); }

void GamePlayScreen::HideRate() {
    if (click) return;
    PlayGameSound(TypeSound::button);
    board.StartRoutine(HandleTimeClick());
    SlideRateOut(*this);
}

void GamePlayScreen::ShowExit() {
    if (board.TutorialPending() || board.isComplete || click || !rtExit) return;
    board.StartRoutine(HandleTimeClick());
    if (objPanelPopup) objPanelPopup->SetActive(true);
    rtExit->SetActive(true);
    PlayGameSound(TypeSound::showpopup);
    engine::TweenScale(*rtExit, 1.0f, kPopupTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { popupShow = PopupShow::popup_pause; });
}

void GamePlayScreen::Btn_Yes_Exit() {
    if (click) return;
    PlayGameSound(TypeSound::button);
    board.StartRoutine(HandleTimeClick());
    board.services->LoadScene(Setting::LEVEL);
    board.services->ShowInterstitial();
}

void GamePlayScreen::Btn_No_Exit() { HideExit(); }

void GamePlayScreen::HideExit() {
    if (click || !rtExit || !rtExit->ActiveSelf()) return;
    PlayGameSound(TypeSound::button);
    board.StartRoutine(HandleTimeClick());
    engine::TweenScale(*rtExit, 0.0f, kPopupTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] {
            popupShow = PopupShow::none;
            rtExit->SetActive(false);
            if (objPanelPopup) objPanelPopup->SetActive(false);
        });
}

void GamePlayScreen::CloseExit() {
    if (!rtExit || !rtExit->ActiveSelf()) return;
    engine::KillTweens(*rtExit);
    rtExit->SetLocalScale(0.0f);
    rtExit->SetActive(false);
    if (popupShow == PopupShow::popup_pause) popupShow = PopupShow::none;
}
