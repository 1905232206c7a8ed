#pragma once
// One ice piece of a numbered block's stack. A move hands it its own walk (a prefix of the path,
// ending in its cell) and one descent flag per cell of it; the piece then slides one cell per
// timeMove, in world space although it stays a child of its block's holder, drops one stack level
// on leaving each cell where a lower piece stayed, and hands over to its cell's landing.
#include <vector>

#include "rules/Direction.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

class BoardPieces;
class Cell;

class Ice : public engine::Node {
public:
    engine::Sprite* spriteRenderTop = nullptr;
    engine::Sprite* spriteRenderBottom = nullptr;
    float timeMove = 0.25f;
    std::vector<int> listPointDown;
    int numberIce = 0;
    int step = 0;
    // The walk the last move gave it, and that move's swipe direction.
    std::vector<Cell*> listCell;
    Direction dirMove = Direction::left;
    // The board it was handed out to, whose scale its descents follow; none keeps them unscaled.
    const BoardPieces* boardPieces = nullptr;

    Ice();

    void SetSortingOrder(int order);
    void ClearListPointDown() { listPointDown.clear(); }
    void AddPointDown(int down) { listPointDown.push_back(down); }
    // Starts the walk over path at once; the stack's pieces are started in the same frame.
    void Move(const std::vector<Cell*>& path, Direction dir);
    engine::Routine MoveIce(std::vector<Cell*> path, Direction dir);
    engine::Routine MovePoint(Cell* cellEnd, Direction dir, int pointDown);
};
