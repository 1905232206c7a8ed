#pragma once
// One ice piece of a numbered block's stack. Activation hands it its own path and flags.
#include <vector>

#include "board/Direction.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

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

    Ice();

    void SetSortingOrder(int order);
    void ClearListPointDown() { listPointDown.clear(); }
    void AddPointDown(int down) { listPointDown.push_back(down); }
    void Move(const std::vector<Cell*>& path, Direction dir);
};
