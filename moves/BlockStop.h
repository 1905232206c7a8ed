#pragma once
#include <vector>

#include "moves/BlockRule.h"

// The stop piece crosses the whole path and rests on its last cell.
class BlockStop : public BlockRule {
public:
    static void Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, int step);
};
