// Applying a legal move to the board, showing a refused one, and the win test.
#include <algorithm>

#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "board/GameSound.h"
#include "board/TileActivedType.h"
#include "moves/BlockFire.h"
#include "moves/BlockFive.h"
#include "moves/BlockFour.h"
#include "moves/BlockOne.h"
#include "moves/BlockStop.h"
#include "moves/BlockThree.h"
#include "moves/BlockTwo.h"
#include "rules/SpriteManager.h"
#include "services/AppServices.h"

namespace {

const std::string& ActivedPicture(const SpriteManager& sprites, TileType block) {
    return sprites.GetSpriteTileActived(static_cast<int>(ActivedTypeOf(block)));
}

}  // namespace

// Marks the cell active, records the move for undo, then lets the rule for the block's kind act on
// the cells in listCellMove. Numbered blocks also need the start direction; stop and fire do not.
void GamePlayController::HandleActive(Cell* c) {
    c->isActived = true;
    c->HoldBlockOpen();
    // A copy, so the rules and the final count keep this move's cells even if listCellMove changes
    // meanwhile.
    const std::vector<Cell*> listCells = listCellMove;
    boardState.Record(c, listCellMove);
    EffectBtnUndo();
    const TileType kind = c->typeTile;
    if (IsNumberedBlock(kind)) {
        c->SetTileRender(ActivedPicture(services->Pictures(), kind));
        switch (kind) {
            case TileType::block_one: BlockOne::Invalid(c, listCells, dirStart, step); break;
            case TileType::block_two: BlockTwo::Invalid(c, listCells, dirStart, step); break;
            case TileType::block_three: BlockThree::Invalid(c, listCells, dirStart, step); break;
            case TileType::block_four: BlockFour::Invalid(c, listCells, dirStart, step); break;
            default: BlockFive::Invalid(c, listCells, dirStart, step); break;
        }
    } else if (kind == TileType::block_stop) {
        c->SetTileRender(ActivedPicture(services->Pictures(), kind));
        BlockStop::Invalid(c, listCells, step);
    } else if (kind == TileType::block_fire) {
        PlayGameSound(TypeSound::moveFireBlock);
        c->SetTileRender(ActivedPicture(services->Pictures(), kind));
        BlockFire::Invalid(c, listCells, step);
    }
    // Runs for every kind, including one that matched no branch above, with the number of cells in
    // the move.
    pieces.SetOff(kind, listCells.size());
}

// A refused move leaves isActived and the undo record alone, so it cannot count toward the win.
// All block kinds share one rule here; other tiles show nothing.
void GamePlayController::HandleInActive(Cell* c) {
    const std::vector<Cell*> listCells = listCellMove;
    if (IsBlock(c->typeTile)) BlockRule::UnInvalid(listCells, step);
}

// With no cells in listCellActive this is true, since all_of holds for an empty range.
bool GamePlayController::CheckGameComplete() const {
    return std::all_of(listCellActive.begin(), listCellActive.end(), [](const Cell* c) { return c->isActived; });
}
