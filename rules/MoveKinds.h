#pragma once
#include <cstddef>

#include "rules/TraceGrid.h"

// The kind changes of a legal move, shared by the controller's block rules and the solver's board:
// numbered blocks turn the empty cells and bonsai of their path into ice and filled bonsai; a stop
// piece rests on the path's last cell; a fire piece rests on its last cell and melts the ice before.
class MoveKinds {
public:
    // The kind a path cell of kind `cell` takes when a block of kind `block` is played; `last` is
    // true for the path's last cell. Cells listed twice are changed at their first listing, so
    // applying this in path order to the current kinds is the whole rule.
    static constexpr TileType KindAfterMove(TileType block, TileType cell, bool last) {
        if (IsNumberedBlock(block)) {
            if (cell == TileType::none) return TileType::tile_ice;
            if (cell == TileType::block_bonsai) return TileType::tile_bonsai;
            return cell;
        }
        if (block == TileType::block_stop) return last ? TileType::tile_stop : cell;
        if (block == TileType::block_fire) {
            if (last) return TileType::tile_fire;
            return cell == TileType::tile_ice ? TileType::none : cell;
        }
        return cell;
    }

    // Marks the block played and changes the kinds of a legal move's path.
    template <MoveGrid G, class P>
    static void Apply(G& grid, typename G::CellRef block, const P& path) {
        const TileType kind = grid.TypeTile(block);
        grid.SetActived(block, true);
        const std::size_t n = path.size();
        for (std::size_t i = 0; i < n; ++i) {
            grid.SetTypeTile(path[i], KindAfterMove(kind, grid.TypeTile(path[i]), i + 1 == n));
        }
    }
};
