// The game-play controller's making and unmaking, the level record, laying out the board's cells
// and finding them; the cells and the blocks' pieces come from its pieces part.
#include "board/GamePlayController.h"

#include "board/Cell.h"
#include "rules/DataScriptTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "rules/SpriteManager.h"
#include "services/AppServices.h"

GamePlayController* GamePlayController::gamePlayController = nullptr;

namespace {

const Level kNoLevel;

}  // namespace

GamePlayController::GamePlayController() {
    SetName("GamePlayController");
    tfContainerMap = CreateChild<engine::Node>("tfContainerMap");
}

// The static pointer is cleared only while it names this controller, so another one registered
// there is left alone. OnDestroy makes the same check, and whichever runs second finds nothing to
// do.
GamePlayController::~GamePlayController() {
    if (gamePlayController == this) gamePlayController = nullptr;
}

void GamePlayController::OnDestroy() {
    if (gamePlayController == this) gamePlayController = nullptr;
    if (services) services->DropHelp();
}

// Copies the record into the level member and returns a reference to that member, so the next call
// overwrites what an earlier caller still refers to. The index counts from 0: with three levels, 2
// is the last good one and 3 logs an error and gives a default Level, as does a controller without
// services.
const Level& GamePlayController::GetLevel(int number) {
    const DataScriptTable* levels = services ? &services->Levels() : nullptr;
    if (!levels || number < 0 || number >= static_cast<int>(levels->levels.size())) {
        engine::Log::Error("GamePlay: no level with index " + std::to_string(number) + " in the level list");
        level = kNoLevel;
        return level;
    }
    level = levels->levels[number];
    return level;
}

void GamePlayController::BuildMap(const Level& record) {
    // A record without a board (none in the list, or a broken one made in code) builds nothing.
    row = record.row > 0 && record.column > 0 ? record.row : 0;
    // Both sizes drop to 0 together: a record of 3 rows and 0 columns becomes 0 by 0, so the loops
    // make no cells and IsVisible refuses every index.
    column = row > 0 ? record.column : 0;
    gridCell.assign(row, std::vector<Cell*>(column, nullptr));
    for (int i = 0; i < row; ++i) {
        for (int j = 0; j < column; ++j) {
            Cell* c = GetCell();
            c->SetParent(tfContainerMap, false);
            c->SetLocalScale(1.0f);
            // Centres the grid on the container with cells one unit apart. Three columns lie at x
            // -1, 0 and 1; four rows run from y 1.5 for row 0 down to -1.5 for row 3.
            c->SetLocalPosition({j - (column - 1) * 0.5f, (row - 1) * 0.5f - i, 0});
            c->SetPosition(i, j);
            gridCell[i][j] = c;
        }
    }
    // Static, so the reference below stays valid when there are no services to supply the
    // pictures.
    static const SpriteManager kDefaultSprites;
    const SpriteManager& sprites = services ? services->Pictures() : kDefaultSprites;
    for (const ItemIfo& item : record.listItem) {
        // The id is checked before it is used as a tile type, and GetCell gives null for an index
        // off the board; such items are skipped. Squares that no item names keep their hidden,
        // fresh cell.
        Cell* c = item.id > 0 && item.id < kTileTypeCount ? GetCell(item.index) : nullptr;
        if (!c) continue;
        c->SetActive(true);
        c->SetActiveBg(true);
        c->id = item.id;
        const bool fillable = item.id == static_cast<int>(TileType::grid) || item.id == static_cast<int>(TileType::block_bonsai);
        c->SetProperty(item.index.row, item.index.column, GridType::normal, BoardKind(item.id), sprites.spriteGrid,
                       sprites.GetSpriteTile(item.id), fillable);
        // Ice the level places looks and melts like ice a move has laid.
        if (c->typeTile == TileType::tile_ice) c->SetTileRender("");
        // Comes after SetProperty because what rests on the cell is read from the state just
        // written.
        c->ShowResting();
        GetCellActive(c);
    }
    // A second pass, because the lower neighbour may come later in the list and would still look
    // like a hole during the first. A wall goes under a cell with a hole or the board's edge below
    // it: in a four-row board, row 3 asks for row 4 and gets null.
    for (const ItemIfo& item : record.listItem) {
        Cell* c = item.id > 0 && item.id < kTileTypeCount ? GetCell(item.index) : nullptr;
        if (!c) continue;
        const Cell* below = GetCell(item.index.row + 1, item.index.column);
        if (!below || below->typeCell == GridType::none) c->objWall->SetActive(true);
    }
    // Runs last, when listCellActive holds the blocks found above, and gives each its pieces.
    SetIceToCell();
}

void GamePlayController::SetIceToCell() {
    for (Cell* c : listCellActive) SetIce(c);
}

void GamePlayController::SetIce(Cell* c) { pieces.Attach(*c); }

// Returns nothing, despite its name: it adds the cell to listCellActive if it is a block.
void GamePlayController::GetCellActive(Cell* c) {
    if (IsBlock(c->typeTile)) listCellActive.push_back(c);
}

// The longer side decides: a 3 by 5 board counts as 5 and gets 0.95. A size outside 3 to 8 leaves
// the container's scale as it was.
void GamePlayController::ScaleMap() {
    const int size = row > column ? row : column;
    float scale;
    switch (size) {
        case 3:
        case 4: scale = 1.0f; break;
        case 5: scale = 0.95f; break;
        case 6: scale = 0.85f; break;
        case 7:
        case 8: scale = 0.8f; break;
        default: return;
    }
    tfContainerMap->SetLocalScale(scale);
}

// Multiplies the scale already set, so it belongs after ScaleMap, which would overwrite it, and a
// second call applies the factor again. A 1080 by 1920 screen gives factor 1; 1080 by 2400 gives
// 0.45 / 0.5625 = 0.8, turning a scale of 0.95 into 0.76.
void GamePlayController::MultiScene() {
    const engine::Camera& camera = GetApp()->MainCamera();
    const float factor = (static_cast<float>(camera.ScreenWidth()) / camera.ScreenHeight()) / 0.5625f;
    const engine::Vec3 s = tfContainerMap->LocalScale();
    tfContainerMap->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
}

bool GamePlayController::IsVisible(int r, int c) const { return r >= 0 && r < row && c >= 0 && c < column; }

// Neighbours past the edge can be asked for freely, but the result needs a null check. A hole
// inside the board is not null; its typeCell tells it apart.
Cell* GamePlayController::GetCell(int r, int c) const { return IsVisible(r, c) ? gridCell[r][c] : nullptr; }

Cell* GamePlayController::GetCell(Index index) const { return GetCell(index.row, index.column); }

// Unlike the lookups above, this takes a further cell for the container and leaves gridCell to the
// caller.
Cell* GamePlayController::GetCell() { return pieces.TakeCell(*tfContainerMap); }

// --- the screen around the board is its part's work
void GamePlayController::SetSound() { screen.SetSound(); }
void GamePlayController::ButtonSound() { screen.ButtonSound(); }
void GamePlayController::SetTextLevelHelp() { screen.SetTextLevelHelp(); }
void GamePlayController::BtnHowToPlay() { screen.BtnHowToPlay(); }
engine::Routine GamePlayController::ShowWatchVideo() { return screen.ShowWatchVideo(); }
engine::Routine GamePlayController::HandleTimeClick() { return screen.HandleTimeClick(); }
void GamePlayController::HandleBackPopup() { screen.HandleBackPopup(); }
void GamePlayController::UpdateCoin(int value) { screen.UpdateCoin(value); }
void GamePlayController::UpdateHint(int value) { screen.UpdateHint(value); }
engine::Routine GamePlayController::UpdateText(engine::Text* text, int valueOld, int valueNew) {
    return screen.UpdateText(text, valueOld, valueNew);
}
void GamePlayController::EffectBtnUndo() { screen.EffectBtnUndo(); }
void GamePlayController::ShowPopupComplete() { screen.ShowPopupComplete(); }
void GamePlayController::NextLevel() { screen.NextLevel(); }
void GamePlayController::PreViewLevel() { screen.PreViewLevel(); }
void GamePlayController::Btn_BackLevel() { screen.Btn_BackLevel(); }
std::string GamePlayController::PercentComplete(int number, int levelCurrent) {
    return GamePlayScreen::PercentComplete(number, levelCurrent);
}
void GamePlayController::ShowRate() { screen.ShowRate(); }
void GamePlayController::BtnYes() { screen.BtnYes(); }
void GamePlayController::BtnNo() { screen.BtnNo(); }
void GamePlayController::HideRate() { screen.HideRate(); }
void GamePlayController::ShowExit() { screen.ShowExit(); }
void GamePlayController::Btn_Yes_Exit() { screen.Btn_Yes_Exit(); }
void GamePlayController::Btn_No_Exit() { screen.Btn_No_Exit(); }
void GamePlayController::HideExit() { screen.HideExit(); }
