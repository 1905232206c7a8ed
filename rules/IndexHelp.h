#pragma once
#include "rules/Direction.h"
#include "rules/Index.h"

// One step of a stored solution: swipe the block at `index` towards `dir`.
struct IndexHelp {
    Index index;
    Direction dir = Direction::left;

    IndexHelp() = default;
    IndexHelp(Index index, Direction dir) : index(index), dir(dir) {}

    // Row 0, column 0, left is what an unused slot looks like; the hint reader skips it.
    bool IsBlank() const { return index.row == 0 && index.column == 0 && dir == Direction::left; }

    friend bool operator==(const IndexHelp&, const IndexHelp&) = default;
};
