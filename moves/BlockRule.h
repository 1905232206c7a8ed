#pragma once
// What the members of the block rule family share: refused moves look the same for every kind,
// and a claimed cell is stamped the same way by ice and stop moves.
#include <vector>

#include "rules/TileType.h"

class Cell;

class BlockRule {
public:
    static constexpr float kMissStagger = 0.1f;

    // Flashes the miss marker on the path's cells that cannot take a piece, one after another.
    static void UnInvalid(const std::vector<Cell*>& listCells, int step);
    static void Actived() {}

protected:
    // The cell's kind becomes the one the move leaves, its claim overlay shows, and the move's
    // number becomes its stamp (the earlier stamp kept underneath).
    static void Claim(Cell& cell, TileType kind, int step);
};
