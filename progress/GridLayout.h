#pragma once
// A rectangle that places its rectangle children in rows, left to right and top to bottom, in
// child order, the grid centred horizontally and hung from its top edge. It re-places them whenever
// the number of children changes.
#include "engine/RectNode.h"

class GridLayout : public engine::RectNode {
public:
    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing{0, 0};
    int columns = 1;

    void Arrange();

protected:
    void Update(float dt) override;

private:
    size_t arranged = 0;
};
