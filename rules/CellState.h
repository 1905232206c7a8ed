#pragma once
// One board cell as the moves change it and undo gives it back: its kind, its stamps, and a record
// of each move that changed it with how far that move's piece has come. Only state: what the cell
// shows follows from Look(), which the game-play cell draws and a test can read without a picture.
//
// How undo restores a burnt cell, all here: a fire move calls Burn on each cell of its path, which
// first keeps the cell's state before the move (Remember). Undo calls Restore on the cells stamped
// with the move's number (BoardState::RevertCells), which gives that state back whole: the ice
// kind, not empty, the stamps it had. Look then shows the ice again (once its own piece has
// landed, if it was still on its way), since the change that melted it is gone from the record.
#include <cstddef>
#include <vector>

#include "rules/GridType.h"
#include "rules/TileType.h"

// How far the piece of one move has come on a cell it changed.
enum class Arrival {
    onItsWay,
    arrived,  // a fire has reached the cell; ice is dropping in
    settled,  // the piece rests here (its picture shown)
};

// What one move changed on a cell: the cell's state before it, so that undo gives back exactly
// that, and how far the move's piece has come, so that the cell's pictures follow the pieces that
// have arrived whatever order they arrive in. The kind the move made is the next change's
// typeTile, or the cell's own for the newest.
struct CellChange {
    int step = 0;  // the move
    TileType typeTile = TileType::none;
    int stepBefore = 0;
    int stepFireBefore = 0;
    size_t stampsBefore = 0;  // the length of listStepTemp
    bool isEmpty = false;
    Arrival arrival = Arrival::onItsWay;
};

// What shows on a cell once the pieces that have arrived are counted.
struct CellLook {
    bool ice = false;      // its own ice picture, resting or dropping in
    bool tree = false;     // the bonsai's tree
    bool stop = false;     // a stop piece rests here
    bool fire = false;     // a fire piece rests here
    bool claimed = false;  // the claim marker: a piece bound for the cell is on its way
    bool iceDrop = false;  // ice has landed and rests here, or has grown the tree
};

class CellState {
public:
    int id = 0;
    int row = 0, column = 0;
    GridType typeCell = GridType::none;
    TileType typeTile = TileType::none;

private:
    bool isEmpty = false;

public:
    std::vector<int> listStepTemp;
    int step = 0;
    int stepFire = 0;
    bool isActived = false;
    bool visited = false;
    // Ice has landed here and is shown (or has grown the bonsai's tree).
    bool iceDrop = false;
    // The moves that changed this cell, oldest first.
    std::vector<CellChange> listChange;

    bool Empty() const { return isEmpty; }
    void Empty(bool value) { isEmpty = value; }

    // --- what a move changes. The block rules call one of these once per cell and move.
    // Keeps the state before move `step`; the first call of a move counts.
    void Remember(int step);
    bool ChangedBy(int step) const { return !listChange.empty() && listChange.back().step == step; }
    // Ice or a stop piece claims the cell: it takes `kind` and the move's number as its stamp, the
    // earlier stamp kept underneath.
    void Claim(TileType kind, int step);
    // The fire of a block of kind `block` crosses the cell, or rests in it when `last`. Returns 1
    // when it melts ice here, else 0.
    int Burn(TileType block, bool last, int step);

    // --- undo. Gives back the state before the newest change and drops its record; returns that
    // change's move, or 0 when no move changed the cell.
    int Restore();

    // --- the pieces' arrivals.
    CellChange* ChangeOf(int step);
    // Moves the piece of `step` on to `arrival`; true when this completes a burn the player now
    // sees (the ice and the fire that melted it have both arrived), which smokes.
    bool Arrive(int step, Arrival arrival);
    CellLook Look() const;

private:
    // The kind that change `index` of listChange made.
    TileType MadeBy(size_t index) const;
    // Burnt ice whose burn has been seen.
    int BurnsSeen() const;
};
