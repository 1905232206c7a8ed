/*
 * Slides a block cell by cell, firing marked cells on arrival.
 */
#include "pieces/Fire.h"

#include "board/Cell.h"

Fire::Fire() : BlockPiece("Fire", "fire_piece") {}

engine::Routine Fire::StepInto(Cell* cellEnd, size_t index) {
    // Steps past the end of the flags count as unflagged.
    return MovePoint(cellEnd, index < listPointIce.size() ? listPointIce[index] : 0);
}

engine::Routine Fire::MovePoint(Cell* cellEnd, int pointIce) {
    co_await Slide(cellEnd);
    if (pointIce == 1) cellEnd->FireArrives(step);
}

void Fire::Land(Cell& cell) { cell.DropFireBlock(step); }
