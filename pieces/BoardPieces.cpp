// The pieces in flight on the game-play board. The board's cells and the pieces on its blocks come
// from the pools; without a pool (tools, tests), or with an empty template, the board makes its own.
#include "board/BoardPieces.h"

#include <algorithm>

#include "board/Cell.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/PoolingManager.h"
#include "pieces/StopBlock.h"

namespace {

// Tries the pool first. A null from the pool falls through to a new T, which is added as a child
// of parent; fromPool is the PoolingManager getter to call.
template <class T, class FromPool>
T* Take(engine::Node& parent, FromPool fromPool) {
    if (PoolingManager::Instane) {
        if (T* made = (PoolingManager::Instane->*fromPool)()) return made;
    }
    return parent.AddChild(std::make_unique<T>());
}

}  // namespace

Cell* BoardPieces::TakeCell(engine::Node& container) { return Take<Cell>(container, &PoolingManager::GetCell); }

void BoardPieces::Attach(Cell& c) {
    const TileType kind = c.typeTile;
    if (IsNumberedBlock(kind)) {
        // A numbered kind's value is its piece count. Pieces are attached from level 0 up, which
        // keeps their list index equal to their level.
        for (int k = 0; k < static_cast<int>(kind); ++k) {
            Ice* ice = Take<Ice>(*c.tfBlock, &PoolingManager::GetIce);
            ice->boardPieces = this;
            c.AddBLockIce(ice, k);
        }
    } else if (kind == TileType::block_stop) {
        c.AddBLockStop(Take<StopBlock>(*c.tfBlock, &PoolingManager::GetStopBlock));
    } else if (kind == TileType::block_fire) {
        c.AddBLockFire(Take<Fire>(*c.tfBlock, &PoolingManager::GetFireBlock));
    }
}

// Estimates how long the move's pieces stay in flight: path cells times the kind's time per cell.
// Another kind leaves timeHandle as it was.
void BoardPieces::SetOff(TileType kind, size_t cells) {
    const float n = static_cast<float>(cells);
    if (IsNumberedBlock(kind)) {
        timeHandle = n * timeMoveIce;
    } else if (kind == TileType::block_stop) {
        timeHandle = n * timeMoveStop;
    } else if (kind == TileType::block_fire) {
        timeHandle = n * timeMoveFire;
    }
    // A short move must not cut a longer one still running: with 0.5 s left and 0.3 s needed, the
    // count stays 0.5.
    timeCount = std::max(timeCount, timeHandle);
}

// The last tick can end just below zero, as 0.01 less 0.016 does; the count then rests there until
// SetOff raises it.
void BoardPieces::Tick(float dt) {
    if (timeCount > 0) timeCount -= dt;
}

// The block's current kind picks which pieces go back, so typeTile must already be the block's
// kind here.
void BoardPieces::PutBack(Cell& block) {
    if (PoolingManager::Instane) PoolingManager::Instane->GetEffectRevert(block.Position());
    if (IsNumberedBlock(block.typeTile)) {
        block.UndoIce();
    } else if (block.typeTile == TileType::block_stop) {
        block.UndoStopBlock();
    } else if (block.typeTile == TileType::block_fire) {
        block.UndoFire();
    }
}
