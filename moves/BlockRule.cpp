/*
 * Stamps claimed cells and flashes the misses of refused moves.
 */
#include "moves/BlockRule.h"

#include "board/Cell.h"

void BlockRule::UnInvalid(const std::vector<Cell*>& listCells, int) {
    for (size_t i = 0; i < listCells.size(); ++i) {
        // The delay follows the path index, skipped cells included: index 3 waits 0.3 s.
        if (!listCells[i]->Empty()) listCells[i]->ShowMiss(static_cast<float>(i) * kMissStagger);
    }
}

void BlockRule::Claim(Cell& cell, TileType kind, int step) {
    cell.Claim(kind, step);
    cell.SetTileFillEnable(true);
}
