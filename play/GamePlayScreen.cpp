// The game-play screen around the board: one sound toggle for effects and music, the level's help
// text (a tap opens How to Play), the video offer, the popup click lock, the back key and the counters.
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "moves/InputHandle.h"
#include "play/GamePlayLayout.h"
#include "play/Hint.h"
#include "shell/AppServices.h"
#include "settings/Setting.h"
#include "shell/HowToPlay.h"

namespace {

bool IsOn(const std::string& key) { return Setting::GetStringPrefab(key, "") == Setting::VALUE_ON; }

}  // namespace

void GamePlayController::SetSound() {
    SoundController* sound = SoundController::instance;
    const bool soundOn = IsOn(Setting::KEY_SOUND);
    const bool musicOn = IsOn(Setting::KEY_MUSIC);
    isSound = soundOn || musicOn;
    GamePlayLayout::ShowSoundIcon(*this);
    if (!sound) return;
    if (!isSound) {
        sound->SetOff();
        return;
    }
    if (soundOn) sound->SoundOn(); else sound->SoundOff();
    if (musicOn) sound->MusicOn(); else sound->MusicOff();
}

void GamePlayController::ButtonSound() {
    PlayGameSound(TypeSound::button);
    isSound = !isSound;
    GamePlayLayout::ShowSoundIcon(*this);
    if (SoundController* sound = SoundController::instance) {
        if (isSound) sound->SetOn(); else sound->SetOff();
    }
    const std::string& value = isSound ? Setting::VALUE_ON : Setting::VALUE_OFF;
    Setting::SetStringPrefab(Setting::KEY_MUSIC, value);
    Setting::SetStringPrefab(Setting::KEY_SOUND, value);
}

void GamePlayController::SetTextLevelHelp() {
    const std::string* help = services->FindHelp(numberLevel);
    if (!help) return;
    if (objHelp) objHelp->SetActive(true);
    if (txtHelp) txtHelp->SetText(*help);
    isTexHelp = true;
}

void GamePlayController::BtnHowToPlay() {
    if (TutorialPending() || services->IsHelpShown()) return;
    PlayGameSound(TypeSound::button);
    services->ShowHelp(HowToPlay::PageFor(level));
}

engine::Routine GamePlayController::ShowWatchVideo() {
    // Even indices are the 1st, 3rd, 5th … level of a pack as the player counts them.
    if (numberLevel % 2 == 0) co_return;
    while (!services->IsRewardVideoLoaded()) co_await engine::Wait(1.0f);
    if (objWatchVideoReward) objWatchVideoReward->SetActive(true);
}

engine::Routine GamePlayController::HandleTimeClick() {
    click = true;
    co_await engine::Wait(Setting::TIME_SHOW_POPUP);
    click = false;
}

void GamePlayController::HandleBackPopup() {
    // The How to Play panel can come up over the board; the back key closes it first, as at home.
    if (services->IsHelpShown()) {
        services->HideHelp();
        return;
    }
    if (TutorialPending()) return;
    // A block taken by a key is let go by the back key, not the screen.
    if (InputHandle::instance && InputHandle::instance->TakesBackKey()) return;
    switch (popupShow) {
        case PopupShow::none: ShowExit(); break;
        case PopupShow::popup_pause: HideExit(); break;
        case PopupShow::popup_complete: Btn_BackLevel(); break;
        case PopupShow::popup_rate: HideRate(); break;
    }
}

void GamePlayController::UpdateCoin(int value) {
    const int old = Setting::GetInPrefab(Setting::COIN_CURRENT, 0);
    Setting::SetInPrefab(Setting::COIN_CURRENT, old + value);
    StartRoutine(UpdateText(txtCoin, old, old + value));
}

void GamePlayController::UpdateHint(int value) {
    Setting::SetInPrefab(Setting::HINT, Setting::GetInPrefab(Setting::HINT, 0) + value);
    if (hint) hint->SetHint(Setting::GetInPrefab(Setting::HINT, 0));
}

engine::Routine GamePlayController::UpdateText(engine::Text* text, int valueOld, int valueNew) {
    if (!text) co_return;
    while (valueOld < valueNew) {
        text->SetText(std::to_string(++valueOld));
        co_await engine::NextFrame();
    }
    text->SetText(std::to_string(valueNew));
}
