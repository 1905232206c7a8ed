#pragma once
// A stop block's piece. Activation hands it its path.
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"

class Cell;

class StopBlock : public engine::Node {
public:
    int step = 0;
    float timeMove = 0.25f;
    std::vector<Cell*> listCell;
    engine::Sprite* spriteRender = nullptr;

    StopBlock();

    void Move(const std::vector<Cell*>& path) { listCell = path; }
};
