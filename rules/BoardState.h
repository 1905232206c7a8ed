#pragma once
// The board's move history: the undo record of each accepted move, the move counter, and taking
// the newest move back on the cells' state (rules/CellState.h says how one cell's state comes
// back). Written over the cell type, so the game-play board and a board of plain CellState share it.
#include <stack>
#include <utility>
#include <vector>

#include "rules/CellState.h"

// The undo record of one move: the played block and the path traced for it.
template <class C>
class CellStepOf {
public:
    C* cell = nullptr;
    std::vector<C*> listCellPoint;

    CellStepOf() = default;
    CellStepOf(C* cell, std::vector<C*> path) : cell(cell), listCellPoint(std::move(path)) {}
};

template <class C>
class BoardState {
public:
    using Step = CellStepOf<C>;

    // One entry per accepted move, newest on top.
    std::stack<Step> stack;
    // The moves on the board: the one being played, or the newest, carries this number.
    int step = 0;

    // What one undo took back: the move's record and the path cells whose state came back.
    struct Undone {
        Step entry;
        int step = 0;
        std::vector<C*> restored;
    };

    void Record(C* block, std::vector<C*> path) { stack.push(Step(block, std::move(path))); }

    // Takes the newest move back: the block is unplayed again, each path cell the move stamped
    // gets back its state before it, and the counter goes back one. Call only with a move on record.
    Undone Undo() {
        Undone undone{std::move(stack.top()), step, {}};
        stack.pop();
        C& block = *undone.entry.cell;
        block.isActived = false;
        if (IsBlock(block.typeTile))
            undone.restored = RevertCells(undone.entry.listCellPoint, block.typeTile == TileType::block_fire);
        --step;
        return undone;
    }

    // Gives back the state before the current move to the cells of its path that carry its stamp:
    // stepFire for a fire's move, step otherwise. Cells it did not stamp (direction tiles, cells
    // filled by earlier moves, a cell listed twice after its first) are left alone. Returns the
    // cells given back.
    std::vector<C*> RevertCells(const std::vector<C*>& listCells, bool isFire) {
        std::vector<C*> restored;
        for (C* c : listCells) {
            if (step != (isFire ? c->stepFire : c->step)) continue;
            c->Restore();
            restored.push_back(c);
        }
        return restored;
    }
};
