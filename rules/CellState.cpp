/*
 * Keeps a cell's history of moves and derives both undo and the cell's look from it. Claim and
 * Burn save the old state through Remember before they overwrite it, so a listChange entry holds a
 * before-state, and the kind its move made is read from the entry after it. Restore pops the
 * newest entry. Arrive only raises an entry's arrival, while BurnsSeen and Look replay the list
 * from oldest to newest and store nothing. A change to typeTile, step, stepFire, listStepTemp or
 * isEmpty has to come after Remember, or undo cannot give it back.
 */
#include "rules/CellState.h"

#include "rules/MoveKinds.h"

void CellState::Remember(int moveStep) {
    // A second call for the same move must not add a record: it would save a state from halfway
    // through the move.
    if (ChangedBy(moveStep)) return;
    CellChange change;
    change.step = moveStep;
    change.typeTile = typeTile;
    change.stepBefore = step;
    change.stepFireBefore = stepFire;
    // Claim only appends stamps, so the old length is enough for Restore to cut the list back.
    change.stampsBefore = listStepTemp.size();
    change.isEmpty = Empty();
    listChange.push_back(change);
}

void CellState::Claim(TileType kind, int moveStep) {
    Remember(moveStep);
    typeTile = kind;
    // A cell stamped 5 and claimed by move 8 keeps 5 in the list and gets step 8. Step 0 means no
    // stamp, so it is not kept.
    if (step != 0) listStepTemp.push_back(step);
    step = moveStep;
}

int CellState::Burn(TileType block, bool last, int moveStep) {
    // Read before typeTile is overwritten, since the return value depends on the old kind.
    const bool ice = typeTile == TileType::tile_ice;
    // A fire passing over a cell without ice changes nothing, so it leaves no record to undo.
    if (last || ice) Remember(moveStep);
    if (last) {
        typeTile = MoveKinds::KindAfterMove(block, typeTile, true);
        Empty(false);
        stepFire = moveStep;
        return ice ? 1 : 0;
    }
    if (!ice) return 0;
    // Melting leaves `step` as it was: the ice's move is still the one that filled the cell.
    typeTile = MoveKinds::KindAfterMove(block, typeTile, false);
    Empty(true);
    stepFire = moveStep;
    return 1;
}

int CellState::Restore() {
    if (listChange.empty()) return 0;
    const CellChange& change = listChange.back();
    // Copied out because `change` refers into the list and dies with pop_back.
    const int undone = change.step;
    typeTile = change.typeTile;
    step = change.stepBefore;
    stepFire = change.stepFireBefore;
    listStepTemp.resize(change.stampsBefore);
    Empty(change.isEmpty);
    listChange.pop_back();
    return undone;
}

CellChange* CellState::ChangeOf(int moveStep) {
    for (CellChange& change : listChange)
        if (change.step == moveStep) return &change;
    return nullptr;
}

bool CellState::Arrive(int moveStep, Arrival arrival) {
    CellChange* change = ChangeOf(moveStep);
    // An arrival only moves forward; a repeated or late report, or a move with no record here,
    // changes nothing.
    if (!change || change->arrival >= arrival) return false;
    // Counting before and after works whichever piece lands last. If move 4's fire reaches the
    // cell before move 3's ice has settled, the count stays 0; settling the ice then makes it 1
    // and returns true.
    const int burns = BurnsSeen();
    change->arrival = arrival;
    return BurnsSeen() > burns;
}

TileType CellState::MadeBy(size_t index) const {
    return index + 1 < listChange.size() ? listChange[index + 1].typeTile : typeTile;
}

namespace {

// What rests on a cell once the pieces that have arrived are counted.
enum class Resting { nothing, ice, tree, stop, fire };

bool Melts(TileType before, TileType made) { return before == TileType::tile_ice && made != TileType::tile_ice; }

}  // namespace

int CellState::BurnsSeen() const {
    // Ice the level placed is there from the start.
    const TileType start = listChange.empty() ? typeTile : listChange.front().typeTile;
    bool iceLanded = start == TileType::tile_ice;
    int burns = 0;
    for (size_t i = 0; i < listChange.size(); ++i) {
        const CellChange& change = listChange[i];
        const TileType made = MadeBy(i);
        if (made == TileType::tile_ice) {
            iceLanded = change.arrival == Arrival::settled;
        } else if (Melts(change.typeTile, made)) {
            if (iceLanded && change.arrival >= Arrival::arrived) ++burns;
            // The ice is used up, so a later melt counts only if new ice has settled first.
            iceLanded = false;
        }
    }
    return burns;
}

CellLook CellState::Look() const {
    const TileType start = listChange.empty() ? typeTile : listChange.front().typeTile;
    Resting resting = start == TileType::tile_ice ? Resting::ice : Resting::nothing;
    bool dropping = false, claimed = false;
    for (size_t i = 0; i < listChange.size(); ++i) {
        const CellChange& change = listChange[i];
        const TileType made = MadeBy(i);
        const bool settled = change.arrival == Arrival::settled;
        if (made == TileType::tile_ice || made == TileType::tile_bonsai) {
            if (settled) resting = made == TileType::tile_ice ? Resting::ice : Resting::tree;
            // Ice that is dropping in shows as ice at once, but does not count as resting until it
            // settles.
            dropping = dropping || change.arrival == Arrival::arrived;
            claimed = claimed || change.arrival == Arrival::onItsWay;
        } else if (made == TileType::tile_stop) {
            if (settled) resting = Resting::stop;
            claimed = claimed || !settled;
        } else if (made == TileType::tile_fire) {
            // A fire resting on ice burns it as it arrives, a frame before its own picture drops in.
            if (settled) {
                resting = Resting::fire;
            } else if (change.arrival == Arrival::arrived) {
                resting = Resting::nothing;
            }
            // A fire that ends on a cell which was not empty of a tile sets no marker. Unlike ice,
            // fire keeps its marker through `arrived` until it settles.
            claimed = claimed || (change.typeTile == TileType::none && !settled);
        } else if (Melts(change.typeTile, made) && change.arrival != Arrival::onItsWay) {
            resting = Resting::nothing;
        }
    }
    CellLook look;
    look.ice = resting == Resting::ice || dropping;
    look.tree = resting == Resting::tree;
    look.stop = resting == Resting::stop;
    look.fire = resting == Resting::fire;
    look.claimed = claimed;
    // Leaves out `dropping`, so during the drop `ice` can be true while `iceDrop` is still false.
    look.iceDrop = resting == Resting::ice || resting == Resting::tree;
    return look;
}
