#pragma once
// What a board shows against what its cells are: once every piece a move sent has arrived, each
// cell's pictures say exactly its kind.
#include <string>

#include "board/Cell.h"
#include "board/GamePlayController.h"

namespace cellpictures {

inline bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }

// Every piece a move sent has reached its cell.
inline bool AllArrived(const GamePlayController& board) {
    for (const auto& line : board.gridCell)
        for (const Cell* c : line)
            for (size_t i = 0; i < c->listChange.size(); ++i) {
                const TileType made = i + 1 < c->listChange.size() ? c->listChange[i + 1].typeTile : c->typeTile;
                const Arrival done = made == TileType::none ? Arrival::arrived : Arrival::settled;
                if (c->listChange[i].arrival != done) return false;
            }
    return true;
}

// The cells whose pictures do not say their kind, as " (row, column)" each; with missFlash, a cell
// still flashing the miss marker counts too.
inline std::string Mismatches(const GamePlayController& board, bool missFlash = false) {
    std::string out;
    for (const auto& line : board.gridCell)
        for (const Cell* c : line) {
            if (c->typeCell != GridType::normal) continue;
            const TileType t = c->typeTile;
            const bool ok = Shown(c->objIce) == (t == TileType::tile_ice) &&
                            c->iceDrop == (t == TileType::tile_ice || t == TileType::tile_bonsai) &&
                            Shown(c->objTree) == (t == TileType::tile_bonsai) &&
                            Shown(c->objStopBlock) == (t == TileType::tile_stop) &&
                            Shown(c->objFireBlock) == (t == TileType::tile_fire) &&
                            !(missFlash && c->tileFill->ActiveSelf());
            if (!ok) out += " (" + std::to_string(c->row) + ", " + std::to_string(c->column) + ")";
        }
    return out;
}

}  // namespace cellpictures
