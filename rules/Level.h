#pragma once
#include <vector>

#include "rules/IndexHelp.h"
#include "rules/ItemIfo.h"

// One level record. Cells of the row x column rectangle that listItem does not name are holes.
struct Level {
    int level = 0;  // the number typed into the editor; the game never reads it
    int row = 0;
    int column = 0;
    std::vector<ItemIfo> listItem;
    std::vector<IndexHelp> listHelp;  // stored solution in playing order; may be empty

    bool HasSolution() const { return !listHelp.empty(); }

    friend bool operator==(const Level&, const Level&) = default;
};

inline constexpr int kMinBoardSide = 1;
inline constexpr int kMaxBoardSide = 64;
