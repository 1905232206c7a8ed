#pragma once
// Boards drawn as text for tests, one character a cell:
//   #  hole (not listed)        .  floor (id 13; none on the board)   I  ice      B  bonsai
//   1..5 numbered blocks         S  stop block    F  fire block
//   < ^ > v  direction tiles     b  filled bonsai   f  resting fire   s  resting stop
#include <string>
#include <vector>

#include "rules/Level.h"
#include "rules/TileType.h"

namespace testmap {

inline constexpr const char* kChars = ".12345SFB<^>v.Ibfs";

inline int IdOf(char c) {
    if (c == '.') return static_cast<int>(TileType::grid);
    for (int id = 1; id < kTileTypeCount; ++id) {
        if (kChars[id] == c) return id;
    }
    return -1;
}

inline char CharOf(TileType t) { return kChars[static_cast<int>(t)]; }

inline Level LevelFromMap(const std::vector<std::string>& rows) {
    Level level;
    level.level = 1;
    level.row = static_cast<int>(rows.size());
    level.column = static_cast<int>(rows.front().size());
    for (int r = 0; r < level.row; ++r) {
        for (int c = 0; c < level.column; ++c) {
            if (rows[r][c] != '#') level.listItem.push_back({IdOf(rows[r][c]), Index(r, c)});
        }
    }
    return level;
}

}  // namespace testmap
