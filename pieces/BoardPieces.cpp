// The board's cells and the pieces on its blocks come from the pools; without a pool (tools,
// tests), or with an empty template, the board makes its own.
#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/PoolingManager.h"
#include "pieces/StopBlock.h"

namespace {

template <class T, class FromPool>
T* Take(engine::Node& parent, FromPool fromPool) {
    if (PoolingManager::Instane) {
        if (T* made = (PoolingManager::Instane->*fromPool)()) return made;
    }
    return parent.AddChild(std::make_unique<T>());
}

}  // namespace

void GamePlayController::SetIceToCell() {
    for (Cell* c : listCellActive) SetIce(c);
}

void GamePlayController::SetIce(Cell* c) {
    const TileType kind = c->typeTile;
    if (IsNumberedBlock(kind)) {
        for (int k = 0; k < static_cast<int>(kind); ++k) c->AddBLockIce(Take<Ice>(*c->tfBlock, &PoolingManager::GetIce), k);
    } else if (kind == TileType::block_stop) {
        c->AddBLockStop(Take<StopBlock>(*c->tfBlock, &PoolingManager::GetStopBlock));
    } else if (kind == TileType::block_fire) {
        c->AddBLockFire(Take<Fire>(*c->tfBlock, &PoolingManager::GetFireBlock));
    }
}

Cell* GamePlayController::GetCell() { return Take<Cell>(*tfContainerMap, &PoolingManager::GetCell); }
