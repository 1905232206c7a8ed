/*
 * Sets off a fire move: the path's cells burn in order, each melt result goes to the piece as an
 * ice point, then the piece starts to walk. Without a piece the cells still burn.
 */
#include "moves/BlockFire.h"

#include "board/Cell.h"
#include "pieces/Fire.h"

void BlockFire::Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, int step) {
    Fire* piece = cellActive->blockFire;
    if (piece) {
        piece->SetLocalPosition({0, 0, 0});
        // Points left from an earlier move would otherwise come before this path's.
        piece->ClearListPointIce();
    }
    for (size_t i = 0; i < listCells.size(); ++i) {
        Cell& c = *listCells[i];
        const bool last = i + 1 == listCells.size();
        // The fire's claim marker shows on the empty cell it will rest in.
        if (last && c.typeTile == TileType::none) c.SetTileFillEnable(true);
        const int melt = c.Burn(cellActive->typeTile, last, step);
        if (piece) piece->AddPointIce(melt);
    }
    if (piece) {
        piece->step = step;
        piece->Move(listCells);
    }
}
