/*
 * Plays a stack's move in two passes: the first stamps the path's fillable cells, the second gives
 * each piece its own stretch of the path and starts it. Pieces must go lowest first, because each
 * fills the first empty cell it meets and so sends the next one further.
 */
#include "moves/BlockIce.h"

#include <algorithm>

#include "board/Cell.h"
#include "rules/MoveKinds.h"
#include "pieces/Ice.h"
#include "settings/Setting.h"

void BlockIce::Invalid(Cell* cellActive, const std::vector<Cell*>& listCells, Direction dirMove, int step, int pieces) {
    for (size_t i = 0; i < listCells.size(); ++i) {
        Cell& c = *listCells[i];
        if (!IsFillable(c.typeTile)) continue;
        Claim(c, MoveKinds::KindAfterMove(cellActive->typeTile, c.typeTile, i + 1 == listCells.size()), step);
    }
    const int n = std::min(pieces, static_cast<int>(cellActive->listBlockIce.size()));
    for (int k = 0; k < n; ++k) {
        Ice& ice = *cellActive->listBlockIce[k];
        ice.SetLocalPosition({0, k * Setting::HEIGHT_ICE, 0});
        ice.ClearListPointDown();
        std::vector<Cell*> path;
        int descents = 0;
        for (Cell* c : listCells) {
            path.push_back(c);
            // On three cells claimed by this move, piece 2 gets points 1, 1, 0: two descents from
            // level 2.
            const bool down = descents != k && c->step == step;
            descents += down;
            ice.AddPointDown(down ? 1 : 0);
            if (c->Empty()) {
                c->Empty(false);
                break;
            }
        }
        ice.numberIce = k;
        ice.step = step;
        ice.Move(path, dirMove);
    }
}
