#include "moves/BlockFire.h"

#include "board/Cell.h"
#include "rules/MoveKinds.h"
#include "pieces/Fire.h"

namespace {

// Returns the melt flag of the cell.
int Burn(Cell& c, TileType block, bool last, int step) {
    const bool ice = c.typeTile == TileType::tile_ice;
    if (last || ice) c.Remember(step);
    if (last) {
        if (c.typeTile == TileType::none) c.SetTileFillEnable(true);
        c.typeTile = MoveKinds::KindAfterMove(block, c.typeTile, true);
        c.Empty(false);
        c.stepFire = step;
        return ice ? 1 : 0;
    }
    if (!ice) return 0;
    c.typeTile = MoveKinds::KindAfterMove(block, c.typeTile, false);
    c.Empty(true);
    c.stepFire = step;
    return 1;
}

}  // namespace

void BlockFire::Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, int step) {
    Fire* piece = cellActive->blockFire;
    if (piece) {
        piece->SetLocalPosition({0, 0, 0});
        piece->ClearListPointIce();
    }
    for (size_t i = 0; i < listCells.size(); ++i) {
        const int melt = Burn(*listCells[i], cellActive->typeTile, i + 1 == listCells.size(), step);
        if (piece) piece->AddPointIce(melt);
    }
    if (piece) {
        piece->step = step;
        piece->Move(listCells);
    }
}
