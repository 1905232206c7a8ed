#pragma once
#include <vector>

#include "rules/Level.h"

// The level list: entry i is level index i, shown to the player as level i + 1.
struct DataScriptTable {
    std::vector<Level> levels;

    void saveData() {}
};

inline constexpr int kLevelCount = 383;
inline constexpr int kLevelsPerPack = 48;
