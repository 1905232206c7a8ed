#pragma once
#include <cstdint>

#include "solver/CompactBoard.h"

// Counts a level's solutions as a player tells them apart: two winning sequences that differ only by
// the order of moves that do not touch each other's cells are one solution. (Each adjacent pair of
// such moves is kept in one order only, so the count may run high on some boards, never low.)
class DistinctSolutions {
public:
    // Up to cap; complete is false when maxStates positions did not suffice.
    static std::uint64_t Count(const CompactBoard& board, std::uint64_t cap, std::uint64_t maxStates,
                               bool& complete);
};
