// Undo takes back the newest move for one coin; restart reloads the level for free.
#include <string>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "pieces/PoolingManager.h"
#include "play/InterstitialAds.h"
#include "progress/Setting.h"
#include "shell/NotifyPopup.h"
#include "shell/Velk_Lib.h"

namespace {

const std::string kNoCoin = "Not enought coin";
const std::string kQuestUseUndo = "UseUndo";

bool TutorialPending() { return Setting::GetInPrefab(Setting::HELP_GAME, 1) == 1; }

void Notify(const std::string& text) {
    if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->notify) Velk_Lib::velk_Lib->notify->ShowNotify(text);
}

void ChargeCoin(engine::Text* txtCoin) {
    const int coins = Setting::GetInPrefab(Setting::COIN_CURRENT, 0) - 1;
    Setting::SetInPrefab(Setting::COIN_CURRENT, coins);
    if (txtCoin) txtCoin->SetText(std::to_string(coins));
    const std::string quest = Setting::QUEST + kQuestUseUndo;
    Setting::SetInPrefab(quest, Setting::GetInPrefab(quest, 0) + 1);
}

void ShowUnplayed(Cell& block) {
    static const SpriteManager kDefaultSprites;
    const SpriteManager& sprites = Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib->spriteManager : kDefaultSprites;
    block.SetTileRender(sprites.GetSpriteTile(block.id));
    block.isActived = false;
}

// The hub's LoadScene keeps its loading overlay up until the screen starts; a hub without one leaves
// the switch to the engine.
template <class Hub>
void LoadGamePlay(Hub* hub, engine::App& app) {
    if constexpr (requires { hub->LoadScene(Setting::SCENE_GAMEPLAY); }) {
        if (hub) {
            hub->LoadScene(Setting::SCENE_GAMEPLAY);
            return;
        }
    }
    app.LoadSceneAsync(Setting::SCENE_GAMEPLAY);
}

}  // namespace

void GamePlayController::Btn_Undo() {
    if (TutorialPending() || isHint || stack.empty()) return;
    PlayGameSound(TypeSound::undo);
    if (Setting::GetInPrefab(Setting::COIN_CURRENT, 0) <= 0) {
        Notify(kNoCoin);
        return;
    }
    ChargeCoin(txtCoin);
    const CellStep entry = stack.top();
    stack.pop();
    Cell& block = *entry.cell;
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectRevert(block.Position());
    ShowUnplayed(block);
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
}

void GamePlayController::RevertCells(const std::vector<Cell*>& listCells, bool isFire) {
    for (Cell* c : listCells) {
        if (step == (isFire ? c->stepFire : c->step)) c->RevertCell();
    }
}

void GamePlayController::EffectBtnUndo() {
    if (imgUndo) imgUndo->color = engine::Color{1, 1, 1, stack.empty() ? 0.5f : 1.0f};
}

void GamePlayController::Btn_Restart() {
    if (TutorialPending() || stack.empty()) return;
    PlayGameSound(TypeSound::button);
    LoadGamePlay(Velk_Lib::velk_Lib, *GetApp());
    if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->interstitialAds) Velk_Lib::velk_Lib->interstitialAds->ShowInterstitialAd();
}
