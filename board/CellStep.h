#pragma once
// The undo record of one move: the played block and the path traced for it.
#include <vector>

class Cell;

class CellStep {
public:
    Cell* cell = nullptr;
    std::vector<Cell*> listCellPoint;

    CellStep() = default;
    CellStep(Cell* cell, std::vector<Cell*> path) : cell(cell), listCellPoint(std::move(path)) {}
};
