/*
 * Applies direction tiles to a path's travel direction and names the step between two cells.
 */
#include "rules/PathTrace.h"

bool PathTrace::SwitchDirection(TileType typeDir, Direction& dirMove) {
    if (!IsDirectionTile(typeDir)) return false;
    // Needs Direction to run left, top, right, bottom from 0, as the tiles do: 11 - 9 = 2 is
    // right.
    const auto turn = static_cast<Direction>(static_cast<int>(typeDir) - static_cast<int>(TileType::block_direction_left));
    if (dirMove == Opposite(turn)) return true;
    dirMove = turn;
    return false;
}

Direction PathTrace::DirectionTwoCell(Index start, Index end) {
    if (end.row > start.row) return Direction::bottom;
    if (end.row < start.row) return Direction::top;
    return end.column > start.column ? Direction::right : Direction::left;
}
