// Undo takes back the newest move for one coin; restart reloads the level for free.
#include <string>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "pieces/PoolingManager.h"
#include "rules/SpriteManager.h"
#include "settings/Setting.h"
#include "shell/AppServices.h"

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

void ShowUnplayed(Cell& block, const SpriteManager& sprites) {
    block.SetTileRender(sprites.GetSpriteTile(block.id));
    block.isActived = false;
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
    const CellStep entry = stack.top();
    stack.pop();
    Cell& block = *entry.cell;
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectRevert(block.Position());
    ShowUnplayed(block, services->Pictures());
    if (IsNumberedBlock(block.typeTile)) {
        RevertCells(entry.listCellPoint, false);
        block.UndoIce();
    } else if (block.typeTile == TileType::block_stop) {
        RevertCells(entry.listCellPoint, false);
        block.UndoStopBlock();
    } else if (block.typeTile == TileType::block_fire) {
        RevertCells(entry.listCellPoint, true);
        block.UndoFire();
    }
    EffectBtnUndo();
    --step;
    // Every move taken back: the board is the level's start again, and the hints start over.
    if (stack.empty()) {
        isStartGame = false;
        indexHelp = 0;
    }
}

void GamePlayController::RevertCells(const std::vector<Cell*>& listCells, bool isFire) {
    for (Cell* c : listCells) {
        if (step == (isFire ? c->stepFire : c->step)) c->RevertCell();
    }
}

void GamePlayController::EffectBtnUndo() {
    auto look = [](engine::Image* button, bool idle) {
        if (button) button->color = engine::Color{1, 1, 1, idle ? 0.5f : 1.0f};
    };
    look(imgUndo, stack.empty() || isComplete);
    look(imgRestart, stack.empty() || TutorialPending());
}

void GamePlayController::Btn_Restart() {
    if (TutorialPending() || stack.empty()) return;
    PlayGameSound(TypeSound::button);
    services->LoadScene(Setting::SCENE_GAMEPLAY);
    services->ShowInterstitial();
}
