#pragma once
// A fire block's piece. It burns the ice of the cells its flags mark, each when its step into that
// cell ends; ice still on its way there smokes when it lands.
#include <vector>

#include "pieces/BlockPiece.h"

class Fire : public BlockPiece {
public:
    std::vector<int> listPointIce;

    Fire();

    void ClearListPointIce() { listPointIce.clear(); }
    void AddPointIce(int down) { listPointIce.push_back(down); }
    engine::Routine MovePoint(Cell* cellEnd, int pointIce);

protected:
    engine::Routine StepInto(Cell* cellEnd, size_t index) override;
    void Land(Cell& cell) override;
};
