#pragma once
#include <concepts>

#include "rules/Direction.h"
#include "rules/GridType.h"
#include "rules/TileType.h"

// What path tracing needs of a board. Both the game-play controller's cells and the solver's
// compact board provide it, so the rules are written once (PathTrace) and cannot drift apart.
//
//   CellRef                     a cheap handle: Cell* for the controller, a cell number for the solver
//   GetCellDirection(c, dir)    the neighbour one step towards dir, or a handle for which IsCell is
//                               false when that position lies outside the board's rectangle
//   IsCell(c)                   false only for that "no cell" handle
//   TypeCell(c), TypeTile(c)    the cell's GridType and current TileType
//   Visited(c), SetVisited(c, b), ClearVisited()   the tracing marks (ClearVisited: every cell, holes too)
template <class G>
concept TraceGrid = requires(G& g, const G& cg, typename G::CellRef c, Direction d, bool b) {
    { cg.GetCellDirection(c, d) } -> std::same_as<typename G::CellRef>;
    { cg.IsCell(c) } -> std::same_as<bool>;
    { cg.TypeCell(c) } -> std::same_as<GridType>;
    { cg.TypeTile(c) } -> std::same_as<TileType>;
    { cg.Visited(c) } -> std::same_as<bool>;
    g.SetVisited(c, b);
    g.ClearVisited();
};

// The traced path: cells in the order the trace reached them (std::vector<Cell*> will do).
template <class P, class Ref>
concept TracePath = requires(P& p, const P& cp, Ref c) {
    p.clear();
    p.push_back(c);
    { cp.size() } -> std::convertible_to<std::size_t>;
};

// What applying a legal move needs on top of tracing.
template <class G>
concept MoveGrid = TraceGrid<G> && requires(G& g, typename G::CellRef c, TileType t, bool b) {
    g.SetTypeTile(c, t);
    g.SetActived(c, b);
};
