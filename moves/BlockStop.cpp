/*
 * Plays a stop move: it claims and fills only the path's last cell, then starts the piece if the
 * block has one.
 */
#include "moves/BlockStop.h"

#include "board/Cell.h"
#include "rules/MoveKinds.h"
#include "pieces/StopBlock.h"

void BlockStop::Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, int step) {
    // back() needs at least one cell.
    if (listCells.empty()) return;
    Cell& last = *listCells.back();
    Claim(last, MoveKinds::KindAfterMove(cellActive->typeTile, last.typeTile, true), step);
    last.Empty(false);
    if (StopBlock* piece = cellActive->blockStop) {
        piece->SetLocalPosition({0, 0, 0});
        piece->step = step;
        piece->Move(listCells);
    }
}
