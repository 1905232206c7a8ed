#pragma once
// The game-play controller's board as the trace rules see it: cells are handles, nullptr is "no cell".
#include "board/Cell.h"
#include "board/GamePlayController.h"
#include "rules/TraceGrid.h"

class CellGrid {
public:
    using CellRef = Cell*;

    explicit CellGrid(GamePlayController& controller) : board(controller) {}

    Cell* GetCellDirection(Cell* c, Direction d) const { return board.GetCellDirection(c, d); }
    bool IsCell(Cell* c) const { return c != nullptr; }
    GridType TypeCell(Cell* c) const { return c->typeCell; }
    TileType TypeTile(Cell* c) const { return c->typeTile; }
    bool Visited(Cell* c) const { return c->visited; }
    void SetVisited(Cell* c, bool v) { c->visited = v; }
    void ClearVisited() { board.ClearVisited(); }

private:
    GamePlayController& board;
};

static_assert(TraceGrid<CellGrid>);
