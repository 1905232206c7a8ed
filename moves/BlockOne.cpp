/*
 * Moves a single-piece block: it claims and fills what the path leaves fillable, then sets piece 0
 * walking. A block without a piece claims nothing.
 */
#include "moves/BlockOne.h"

#include "board/Cell.h"
#include "rules/MoveKinds.h"
#include "pieces/Ice.h"

void BlockOne::Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, Direction dirMove, int step) {
    if (cellActive->listBlockIce.empty()) return;
    Ice& ice = *cellActive->listBlockIce[0];
    ice.SetLocalPosition({0, 0, 0});
    ice.ClearListPointDown();
    for (size_t i = 0; i < listCells.size(); ++i) {
        Cell& c = *listCells[i];
        if (IsFillable(c.typeTile)) {
            Claim(c, MoveKinds::KindAfterMove(cellActive->typeTile, c.typeTile, i + 1 == listCells.size()), step);
            c.Empty(false);
        }
        // One point for each path cell, fillable or not; 0 means no descent there.
        ice.AddPointDown(0);
    }
    ice.numberIce = 0;
    ice.step = step;
    ice.Move(listCells, dirMove);
}
