// The game-play screen around the board: one sound toggle for effects and music, the level's help
// text (a tap opens How to Play), the video offer, the popup click lock, the back key, the counters
// and the undo and restart buttons' look.
#include "board/GamePlayController.h"
#include "board/GamePlayScreen.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "moves/InputHandle.h"
#include "play/GamePlayLayout.h"
#include "play/Hint.h"
#include "services/AppServices.h"
#include "settings/Setting.h"
#include "shell/HowToPlay.h"

namespace {

bool IsOn(const std::string& key) { return Setting::GetStringPrefab(key, "") == Setting::VALUE_ON; }

}  // namespace

void GamePlayScreen::SetSound() {
    const bool soundOn = IsOn(Setting::KEY_SOUND);
    const bool musicOn = IsOn(Setting::KEY_MUSIC);
    isSound = soundOn || musicOn;
    GamePlayLayout::ShowSoundIcon(board);
    AppServices* services = board.services;
    if (!services) return;
    if (!isSound) {
        services->SetMusicOn(false);
        services->SetSoundOn(false);
        return;
    }
    services->SetSoundOn(soundOn);
    services->SetMusicOn(musicOn);
}

void GamePlayScreen::ButtonSound() {
    PlayGameSound(board.services, TypeSound::button);
    isSound = !isSound;
    GamePlayLayout::ShowSoundIcon(board);
    if (AppServices* services = board.services) {
        services->SetMusicOn(isSound);
        services->SetSoundOn(isSound);
    }
    const std::string& value = isSound ? Setting::VALUE_ON : Setting::VALUE_OFF;
    Setting::SetStringPrefab(Setting::KEY_MUSIC, value);
    Setting::SetStringPrefab(Setting::KEY_SOUND, value);
}

void GamePlayScreen::SetTextLevelHelp() {
    const std::string* help = board.services->FindHelp(board.numberLevel);
    if (!help) return;
    if (objHelp) objHelp->SetActive(true);
    if (txtHelp) txtHelp->SetText(*help);
    isTexHelp = true;
}

void GamePlayScreen::BtnHowToPlay() {
    if (board.TutorialPending() || board.services->IsHelpShown()) return;
    PlayGameSound(board.services, TypeSound::button);
    board.services->ShowHelp(HowToPlay::PageFor(board.level));
}

engine::Routine GamePlayScreen::ShowWatchVideo() {
    // Even indices are the 1st, 3rd, 5th … level of a pack as the player counts them.
    if (board.numberLevel % 2 == 0) co_return;
    while (!board.services->IsRewardVideoLoaded()) co_await engine::Wait(1.0f);
    if (objWatchVideoReward) objWatchVideoReward->SetActive(true);
}

engine::Routine GamePlayScreen::HandleTimeClick() {
    click = true;
    co_await engine::Wait(Setting::TIME_SHOW_POPUP);
    click = false;
}

void GamePlayScreen::HandleBackPopup() {
    // The How to Play panel can come up over the board; the back key closes it first, as at home.
    if (board.services->IsHelpShown()) {
        board.services->HideHelp();
        return;
    }
    if (board.TutorialPending()) return;
    // A block taken by a key is let go by the back key, not the screen.
    if (InputHandle::instance && InputHandle::instance->TakesBackKey()) return;
    switch (popupShow) {
        case PopupShow::none: ShowExit(); break;
        case PopupShow::popup_pause: HideExit(); break;
        case PopupShow::popup_complete: Btn_BackLevel(); break;
        case PopupShow::popup_rate: HideRate(); break;
    }
}

void GamePlayScreen::UpdateCoin(int value) {
    const int old = Setting::GetInPrefab(Setting::COIN_CURRENT, 0);
    Setting::SetInPrefab(Setting::COIN_CURRENT, old + value);
    board.StartRoutine(UpdateText(txtCoin, old, old + value));
}

void GamePlayScreen::UpdateHint(int value) {
    Setting::SetInPrefab(Setting::HINT, Setting::GetInPrefab(Setting::HINT, 0) + value);
    if (hint) hint->SetHint(Setting::GetInPrefab(Setting::HINT, 0));
}

engine::Routine GamePlayScreen::UpdateText(engine::Text* text, int valueOld, int valueNew) {
    if (!text) co_return;
    text->ForeseeCount(valueOld, valueNew);
    while (valueOld < valueNew) {
        text->SetText(std::to_string(++valueOld));
        co_await engine::NextFrame();
    }
    text->SetText(std::to_string(valueNew));
}

void GamePlayScreen::EffectBtnUndo() {
    auto look = [](engine::Image* button, bool idle) {
        if (button) button->SetColor(engine::Color{1, 1, 1, idle ? 0.5f : 1.0f});
    };
    look(imgUndo, board.stack.empty() || board.isComplete);
    look(imgRestart, board.stack.empty() || board.TutorialPending());
}
