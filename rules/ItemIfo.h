#pragma once
#include "rules/Index.h"

// One placed cell of a level; id is a TileType value, 0 a blank slot every reader skips.
struct ItemIfo {
    int id = 0;
    Index index;

    friend bool operator==(const ItemIfo&, const ItemIfo&) = default;
};
