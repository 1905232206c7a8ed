#pragma once
#include <vector>

#include "solver/CompactBoard.h"
#include "solver/GenPlan.h"

// What a traced move does, read off its path before it is applied: the measure by which the
// builder prefers moves and by which a level's mechanics are told.
struct GenEffect {
    int fills = 0;       // cells it claims
    int iceCrossed = 0;  // ice cells it passes without claiming
    int turns = 0;       // direction tiles that turn it
    int bonsai = 0;      // bonsai it fills
    int melts = 0;       // ice a fire melts
    int refills = 0;     // cells melted by an earlier fire that it claims again

    // `path` is the board's trace of `block` towards `dir`; `melted` marks, per cell, ice that an
    // earlier fire melted.
    static GenEffect Measure(const CompactBoard& board, CompactBoard::CellRef block, Direction dir,
                             const CompactBoard::Path& path, const std::vector<bool>& melted);
    // Notes the cells this (not yet applied) move melts.
    static void MarkMelted(const CompactBoard& board, TileType kind, const CompactBoard::Path& path,
                           std::vector<bool>& melted);

    // The GenMechanic bits a move of a block of this kind shows.
    unsigned Mechanics(TileType kind) const;
};
