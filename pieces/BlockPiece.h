#pragma once
// What the stop and fire pieces share: one piece in its block's holder that walks the whole path of
// its move, one cell per timeMove, and hands over to the last cell's landing a frame after its last
// step. Each kind says what one step does and how its cell takes it.
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

class Cell;

class BlockPiece : public engine::Node {
public:
    int step = 0;
    float timeMove = 0.25f;
    // The path the last move gave it.
    std::vector<Cell*> listCell;
    engine::Sprite* spriteRender = nullptr;

    // Starts the walk over path at once.
    void Move(const std::vector<Cell*>& path);
    engine::Routine MoveFireBlock(std::vector<Cell*> path);

protected:
    BlockPiece(const char* name, const char* picture);
    // The step into path cell `index`.
    virtual engine::Routine StepInto(Cell* cellEnd, size_t index) = 0;
    virtual void Land(Cell& cell) = 0;
    // The plain slide onto a cell, all three coordinates.
    engine::Routine Slide(Cell* cellEnd);
};
