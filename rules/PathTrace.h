#pragma once
#include "rules/Index.h"
#include "rules/TraceGrid.h"

// Tracing a swipe: from the pressed block, cell by cell towards dirMove, by the block's rule. Only
// the visited marks, the path and dirMove change; the verdict says whether the move is legal.
class PathTrace {
public:
    template <TraceGrid G, TracePath<typename G::CellRef> P>
    static bool CheckDirectionMove(G& grid, typename G::CellRef block, Direction& dirMove, P& listCellMove) {
        listCellMove.clear();
        switch (grid.TypeTile(block)) {
            case TileType::block_fire: return HandleFireBlock(grid, block, dirMove, listCellMove);
            case TileType::block_stop: return HandleStopBlock(grid, block, dirMove, listCellMove);
            default: return HandleBlockNormal(grid, block, dirMove, listCellMove);
        }
    }

    // Numbered blocks: legal when the path reaches N fillable cells; it stops at the N-th.
    template <TraceGrid G, TracePath<typename G::CellRef> P>
    static bool HandleBlockNormal(G& grid, typename G::CellRef block, Direction& dirMove, P& path) {
        const TileType kind = grid.TypeTile(block);
        // Only the numbered kinds carry a count; anything else has nothing to send out.
        int count = IsNumberedBlock(kind) ? static_cast<int>(kind) : 0;
        if (count == 0) return false;
        Trace(grid, block, dirMove, path, [&](typename G::CellRef next, TileType t) {
            if (IsFillable(t)) {
                path.push_back(next);
                return --count > 0;
            }
            if (IsDirectionTile(t)) {
                path.push_back(next);
                return !SwitchDirection(t, dirMove);
            }
            if (t == TileType::tile_ice) {
                path.push_back(next);
                return true;
            }
            if (IsResting(t)) path.push_back(next);
            return false;
        });
        return count == 0;
    }

    // Stop blocks: over ice, turning at direction tiles, to the first empty cell.
    template <TraceGrid G, TracePath<typename G::CellRef> P>
    static bool HandleStopBlock(G& grid, typename G::CellRef block, Direction& dirMove, P& path) {
        bool success = false;
        Trace(grid, block, dirMove, path, [&](typename G::CellRef next, TileType t) {
            if (t == TileType::none) {
                path.push_back(next);
                success = true;
                return false;
            }
            if (IsDirectionTile(t)) {
                path.push_back(next);
                return !SwitchDirection(t, dirMove);
            }
            if (t == TileType::tile_ice || IsResting(t)) path.push_back(next);
            return t == TileType::tile_ice;
        });
        return success;
    }

    // Fire blocks: straight over ice, never turning; legal once it has crossed ice or reached an
    // empty cell. An obstacle met before that is the whole (illegal) path.
    template <TraceGrid G, TracePath<typename G::CellRef> P>
    static bool HandleFireBlock(G& grid, typename G::CellRef block, Direction& dirMove, P& path) {
        bool crossed = false;
        Trace(grid, block, dirMove, path, [&](typename G::CellRef next, TileType t) {
            if (t == TileType::tile_ice || t == TileType::none) {
                path.push_back(next);
                crossed = true;
                return t == TileType::tile_ice;
            }
            if ((IsDirectionTile(t) || IsResting(t)) && !crossed) path.push_back(next);
            return false;
        });
        return crossed && path.size() > 0;
    }

    // Applies a direction tile to the travel direction; true when the path meets it head-on.
    static bool SwitchDirection(TileType typeDir, Direction& dirMove);

    // The kinds a numbered path may enter.
    static bool Invalid(TileType t) { return IsFillable(t) || IsDirectionTile(t) || t == TileType::tile_ice; }

    // The direction of one step between two cells, for the ice piece's walk.
    static Direction DirectionTwoCell(Index start, Index end);

private:
    // Cells where a piece came to rest, or a filled bonsai: no path passes them.
    static bool IsResting(TileType t) {
        return t == TileType::tile_bonsai || t == TileType::tile_fire || t == TileType::tile_stop;
    }

    // The loop the three rules share. judge(cell, kind) sees each cell on its first visit only,
    // appends it or not, and returns whether the trace goes on from it. A cell reached again is
    // listed and passed straight through, so the trace cannot circle for ever.
    template <TraceGrid G, class P, class Judge>
    static void Trace(G& grid, typename G::CellRef block, const Direction& dirMove, P& path, Judge judge) {
        grid.ClearVisited();
        auto current = block;
        for (;;) {
            const auto next = grid.GetCellDirection(current, dirMove);
            if (!grid.IsCell(next) || grid.TypeCell(next) == GridType::none) return;
            if (grid.Visited(next)) {
                path.push_back(next);
            } else {
                grid.SetVisited(next, true);
                if (!judge(next, grid.TypeTile(next))) return;
            }
            current = next;
        }
    }
};
