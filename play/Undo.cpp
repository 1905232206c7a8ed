// Undo takes back the newest move for one coin; restart reloads the level for free.
#include <string>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Text.h"
#include "rules/SpriteManager.h"
#include "settings/Setting.h"
#include "services/AppServices.h"

namespace {

const std::string kNoCoin = "Not enought coin";
const std::string kQuestUseUndo = "UseUndo";

void ChargeCoin(engine::Text* txtCoin) {
    const int coins = Setting::GetInPrefab(Setting::COIN_CURRENT, 0) - 1;
    Setting::SetInPrefab(Setting::COIN_CURRENT, coins);
    if (txtCoin) txtCoin->SetText(std::to_string(coins));
    const std::string quest = Setting::QUEST + kQuestUseUndo;
    Setting::SetInPrefab(quest, Setting::GetInPrefab(quest, 0) + 1);
}

const std::string& UnplayedPicture(const SpriteManager& sprites, const Cell& block) {
    return sprites.GetSpriteTile(block.id);
}

}  // namespace

void GamePlayController::Btn_Undo() {
    if (TutorialPending() || isHint || isComplete || stack.empty()) return;
    PlayGameSound(TypeSound::undo);
    if (Setting::GetInPrefab(Setting::COIN_CURRENT, 0) <= 0) {
        services->Notify(kNoCoin);
        return;
    }
    ChargeCoin(txtCoin);
    // The board's state first (rules/BoardState.h), then what shows of it, then the pieces.
    const BoardState<Cell>::Undone undone = boardState.Undo();
    Cell& block = *undone.entry.cell;
    block.SetTileRender(UnplayedPicture(services->Pictures(), block));
    for (Cell* c : undone.restored) c->ShowUndone(undone.step);
    pieces.PutBack(block);
    EffectBtnUndo();
    // Every move taken back: the board is the level's start again, and the hints start over.
    if (stack.empty()) {
        isStartGame = false;
        indexHelp = 0;
    }
}

void GamePlayController::RevertCells(const std::vector<Cell*>& listCells, bool isFire) {
    for (Cell* c : boardState.RevertCells(listCells, isFire)) c->ShowUndone(step);
}

void GamePlayController::Btn_Restart() {
    if (TutorialPending() || stack.empty()) return;
    PlayGameSound(TypeSound::button);
    services->LoadScene(Setting::SCENE_GAMEPLAY);
    services->ShowInterstitial();
}
