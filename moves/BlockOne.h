#pragma once
#include <vector>

#include "rules/Direction.h"
#include "moves/BlockRule.h"

// One piece: it walks the whole path and fills its fillable cell.
class BlockOne : public BlockRule {
public:
    static void Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, Direction dirMove, int step);
};
