// Tracing a swipe on the game-play board, through the rules written once in PathTrace.
#include "board/GamePlayController.h"
#include "moves/CellGrid.h"
#include "rules/PathTrace.h"

// The trace gets the controller's own dirMove and listCellMove, so dirMove must hold the swipe's
// direction before the call; GetDirection sets it just before. The grid only wraps a reference to
// this controller and lives for one call.
bool GamePlayController::CheckDirectionMove(Cell* c) {
    CellGrid grid(*this);
    return PathTrace::CheckDirectionMove(grid, c, dirMove, listCellMove);
}

bool GamePlayController::HandleBlockNormal(Cell* c) {
    CellGrid grid(*this);
    return PathTrace::HandleBlockNormal(grid, c, dirMove, listCellMove);
}

bool GamePlayController::HandleStopBlock(Cell* c) {
    CellGrid grid(*this);
    return PathTrace::HandleStopBlock(grid, c, dirMove, listCellMove);
}

bool GamePlayController::HandleFireBlock(Cell* c) {
    CellGrid grid(*this);
    return PathTrace::HandleFireBlock(grid, c, dirMove, listCellMove);
}

// One step from c, with no range check here: CellGrid reads a nullptr from GetCell as the end of
// the board.
Cell* GamePlayController::GetCellDirection(Cell* c, Direction dir) const {
    return GetCell(c->row + RowStep(dir), c->column + ColumnStep(dir));
}

bool GamePlayController::SwitchDirection(TileType typeDir) { return PathTrace::SwitchDirection(typeDir, dirMove); }

// Wipes the marks on the whole board, not just on the last path, so a trace can start fresh.
void GamePlayController::ClearVisited() {
    for (auto& line : gridCell)
        for (Cell* c : line) c->visited = false;
}

bool GamePlayController::Invalid(const Cell* c) { return PathTrace::Invalid(c->typeTile); }

Direction GamePlayController::DirectionTwoCell(const Cell* cellStart, const Cell* cellEnd) {
    return PathTrace::DirectionTwoCell(Index(cellStart->row, cellStart->column), Index(cellEnd->row, cellEnd->column));
}
