#pragma once
// A fire block's piece. Activation hands it its path and the flags of the ice it burns.
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"

class Cell;

class Fire : public engine::Node {
public:
    int step = 0;
    float timeMove = 0.25f;
    std::vector<int> listPointIce;
    std::vector<Cell*> listCell;
    engine::Sprite* spriteRender = nullptr;

    Fire();

    void ClearListPointIce() { listPointIce.clear(); }
    void AddPointIce(int down) { listPointIce.push_back(down); }
    void Move(const std::vector<Cell*>& path) { listCell = path; }
};
