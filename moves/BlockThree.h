/*
 * Moves a stack of up to three pieces by handing its count to the shared BlockIce rule.
 */
#pragma once
#include "moves/BlockIce.h"

class BlockThree : public BlockIce {
public:
    static constexpr int kPieces = 3;
    static void Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, Direction dirMove, int step) {
        BlockIce::Invalid(cellActive, listCells, dirMove, step, kPieces);
    }
};
