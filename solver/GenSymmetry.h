#pragma once
#include <string>

#include "rules/Level.h"

// The eight rotations and mirrors of a board. A mirrored or rotated level plays the same puzzle, so
// the generator keeps one of each family and may turn a level to move its solution off the blank
// step (0, 0, left).
class GenSymmetry {
public:
    static constexpr int kCount = 8;

    // Transform t: a horizontal mirror when t >= 4, then t % 4 quarter turns clockwise. Direction
    // tiles and the solution's directions turn along with the cells.
    static Level Transform(const Level& level, int t);
    static Direction TransformDirection(Direction dir, int t);

    // The same text for every member of a level's symmetry family, and different texts otherwise;
    // plain floor counts as one kind, and the solution is not part of the board.
    static std::string CanonicalKey(const Level& level);
    static std::string BoardKey(const Level& level);
};
