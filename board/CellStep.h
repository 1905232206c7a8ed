#pragma once
// The undo record of one move on the game-play board: the played block and the path traced for it.
#include "rules/BoardState.h"

class Cell;

using CellStep = CellStepOf<Cell>;
