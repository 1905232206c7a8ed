#pragma once
// The pieces in flight on the game-play board, one part of its controller (defined in
// pieces/BoardPieces.cpp): the board's cells and its blocks' pieces taken from the pools, how long
// the pieces of the moves played still travel, and a played block's pieces put back on undo. The
// pieces walk and land by themselves (pieces/Ice.h, Fire.h, StopBlock.h); this part hands them out,
// keeps their time and takes them back.
#include <cstddef>

#include "rules/TileType.h"

class Cell;
namespace engine {
class Node;
}

class BoardPieces {
public:
    // Time per path cell of an ice, fire and stop move.
    float timeMoveIce = 0.25f;
    float timeMoveFire = 0.1f;
    float timeMoveStop = 0.25f;
    // The travel time of the last move's pieces, and what is left of the longest still travelling.
    float timeHandle = 0;
    float timeCount = 0;
    // The board's scale once fitted to the screen: an ice piece's descent of one stack level is
    // that much of HEIGHT_ICE in the world.
    float ratioScaleScreen = 1;

    // A cell for the board under `container`: from the pool, or made there without one.
    Cell* TakeCell(engine::Node& container);
    // A block's pieces by its kind: N ice pieces stacked, one stop or one fire piece. The ice
    // pieces take the board's scale from this part.
    void Attach(Cell& block);
    // The pieces of a legal move of a block of `kind` set off over `cells` path cells.
    void SetOff(TileType kind, size_t cells);
    // One frame of the pieces' travel time.
    void Tick(float dt);
    // Undo: the block's pieces stop wherever they are and go back into its hidden holder, with the
    // revert effect on the block.
    void PutBack(Cell& block);
};
