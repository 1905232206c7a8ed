#pragma once
// A stop block's piece: it slides over the path with a `swap` at every cell and rests in the last.
#include "pieces/BlockPiece.h"

class StopBlock : public BlockPiece {
public:
    StopBlock();

    engine::Routine MovePoint(Cell* cellEnd);

protected:
    engine::Routine StepInto(Cell* cellEnd, size_t index) override;
    void Land(Cell& cell) override;
};
