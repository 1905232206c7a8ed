/*
 * Sounds each cell before sliding in, then lands under its step.
 */
#include "pieces/StopBlock.h"

#include "board/Cell.h"
#include "shell/SoundController.h"

StopBlock::StopBlock() : BlockPiece("StopBlock", "stop_piece") {}

// Takes no flags, so the index goes unused.
engine::Routine StopBlock::StepInto(Cell* cellEnd, size_t) { return MovePoint(cellEnd); }

engine::Routine StopBlock::MovePoint(Cell* cellEnd) {
    cellEnd->PlaySound(TypeSound::swap);
    co_await Slide(cellEnd);
}

void StopBlock::Land(Cell& cell) { cell.DropStopBlock(step); }
