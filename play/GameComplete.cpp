// The end of a level: the bounce of the ice, the progress stored, the completion popup and the way
// on to the next or previous level or to level select.
#include <algorithm>
#include <cstdio>

#include "board/Cell.h"
#include "rules/DataScriptTable.h"
#include "board/GamePlayController.h"
#include "board/GamePlayScreen.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/RectNode.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "services/AppServices.h"
#include "settings/Setting.h"

namespace {

constexpr float kPopupTime = Setting::TIME_SHOW_POPUP;
constexpr float kMaxBounceDelay = 0.5f;

std::string Fixed2(float value) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", value);
    return out;
}

void OpenLevel(GamePlayController& controller, int numberLevel) {
    PlayGameSound(controller.services, TypeSound::button);
    // Out-of-range numbers are pulled back: next on the last level reopens it, previous on level 1
    // reopens level 1.
    controller.numberLevel = std::clamp(numberLevel, 1, GamePlayController::kLastLevel);
    Setting::LEVEL_SELECTED = controller.numberLevel;
    controller.services->LoadScene(Setting::SCENE_GAMEPLAY);
}

}  // namespace

engine::Routine GamePlayController::ShowGameComplete() {
    // Stored before the first wait, so the solve counts even if the player leaves during the
    // animation.
    StoreSolve();
    co_await engine::Wait(timeCount + 0.5f);
    PlayGameSound(services, TypeSound::iceJump);
    std::vector<Cell*> listIce;
    for (int i = row - 1; i >= 0; --i) {
        for (int j = 0; j < column; ++j) {
            Cell* c = GetCell(i, j);
            if (c && c->typeCell == GridType::normal && c->typeTile == TileType::tile_ice) listIce.push_back(c);
        }
    }
    for (Cell* c : listIce) {
        const float delay = GetApp()->GetRandom().Range(0.0f, kMaxBounceDelay);
        if (completeCell)
            completeCell(*c, delay);
        else
            c->Complete(delay);
    }
    // Delays reach at most 0.5 seconds, so the last bounce has at least half a second before the
    // popup.
    co_await engine::Wait(1.0f);
    PlayGameSound(services, TypeSound::complete);
    screen.CloseExit();
    // A popup button pressed just before would make the popup ignore the call: the level's end must
    // still show one.
    while (click) co_await engine::NextFrame();
    // StoreSolve has already counted this solve. With TIME_SHOW_RATE at 3 a count of 3 asks for a
    // rating instead of showing the completion popup, and clearing IS_RATE keeps later solves from
    // asking again.
    if (Setting::IS_RATE && Setting::TIME_COMPLETE > Setting::TIME_SHOW_RATE - 1) {
        Setting::IS_RATE = false;
        ShowRate();
    } else {
        ShowPopupComplete();
    }
}

void GamePlayController::StoreSolve() {
    isComplete = true;
    EffectBtnUndo();
    services->LogLevelWin(numberLevel + 1);
    // Only a solve at or beyond the stored level advances it and the quest count: with 7 stored,
    // solving 7 stores 8, while solving 3 changes neither.
    if (numberLevel >= Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0)) {
        Setting::SetInPrefab(Setting::LEVEL_CURRENT, numberLevel + 1);
        const std::string quest = Setting::QUEST + Setting::LEVEL;
        Setting::SetInPrefab(quest, Setting::GetInPrefab(quest, 0) + 1);
    }
    // Replays count here too.
    ++Setting::TIME_COMPLETE;
}

// After a first solve levelCurrent is number + 1, so the last return applies: with 20 levels per
// pack, number 4 gives 5 / 20, "25.00". With levelCurrent 30, replaying 22 gives 10 / 20, "50.00",
// and replaying 5, in an earlier pack, gives "100".
std::string GamePlayScreen::PercentComplete(int number, int levelCurrent) {
    const int pack = number / kLevelsPerPack;
    if (number < levelCurrent - 1) {
        // A replay below the frontier tells how far the frontier's pack is, or that this one is done.
        if (pack >= levelCurrent / kLevelsPerPack)
            return Fixed2(static_cast<float>(levelCurrent % kLevelsPerPack) / kLevelsPerPack * 100);
        return "100";
    }
    return Fixed2(static_cast<float>(number % kLevelsPerPack + 1) / kLevelsPerPack * 100);
}

std::string GamePlayScreen::CompleteTitle() const {
    return board.services->NamePack(board.numberLevel / kLevelsPerPack) + " - " +
           std::to_string(board.numberLevel % kLevelsPerPack + 1);
}

std::string GamePlayScreen::CompleteLine() const {
    const std::string percent = PercentComplete(board.numberLevel, Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0));
    return "<color=while>" + percent + "%</color> proceeded to complete this pack.";
}

void GamePlayScreen::ShowPopupComplete() {
    if (txtTitleComplete) txtTitleComplete->SetText(CompleteTitle());
    if (txtDiscription) txtDiscription->SetText(CompleteLine());
    auto* popup = dynamic_cast<engine::RectNode*>(rtPopupComplete);
    if (!popup) return;
    // The panel is shown only once a popup is sure to appear, so it can't cover the screen alone.
    if (objPanelPopup) objPanelPopup->SetActive(true);
    popup->SetActive(true);
    // popupShow changes only when the slide ends, so until then the popup is not yet recorded as
    // open.
    engine::TweenAnchorPos(*popup, {0, 0}, kPopupTime)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { popupShow = PopupShow::popup_complete; });
}

void GamePlayScreen::NextLevel() {
    OpenLevel(board, board.numberLevel + 1);
    board.services->ShowInterstitial();
}

void GamePlayScreen::PreViewLevel() { OpenLevel(board, board.numberLevel - 1); }

void GamePlayScreen::Btn_BackLevel() {
    PlayGameSound(board.services, TypeSound::button);
    board.services->LoadScene(Setting::LEVEL);
    board.services->ShowInterstitial();
}
