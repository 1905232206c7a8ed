#pragma once
#include <vector>

#include "moves/BlockRule.h"

// The fire melts the ice it crosses and rests on the path's last cell. Its cells keep their ice
// stamps; the fire's own stamp goes to stepFire, so undo can tell the two apart.
class BlockFire : public BlockRule {
public:
    static void Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, int step);
};
