#pragma once
// The numbered blocks' rule for a stack of two or more pieces: every fillable cell of the path is
// claimed, then piece k walks to the (k + 1)-th of them, stepping down where a lower piece stays.
#include <vector>

#include "rules/Direction.h"
#include "moves/BlockRule.h"

class BlockIce : public BlockRule {
public:
    static void Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, Direction dirMove, int step, int pieces);
};
