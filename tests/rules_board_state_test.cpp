// The board's state and undo on plain cells, no node and no picture: what a move changes, what a
// cell shows as its pieces arrive, and what undo gives back, mid-flight and after fire.
#include <gtest/gtest.h>

#include <vector>

#include "rules/BoardState.h"
#include "rules/MoveKinds.h"

namespace {

using Board = BoardState<CellState>;

CellState Make(TileType kind) {
    CellState c;
    c.typeCell = GridType::normal;
    c.typeTile = kind;
    c.Empty(IsFillable(kind));
    return c;
}

// A legal move's state, as the block rules change it: the block played, its record kept, each
// path cell claimed or burnt. Returns the fire's melt flags.
std::vector<int> Play(Board& board, CellState& block, const std::vector<CellState*>& path) {
    ++board.step;
    block.isActived = true;
    board.Record(&block, path);
    std::vector<int> melts;
    for (size_t i = 0; i < path.size(); ++i) {
        CellState& c = *path[i];
        const bool last = i + 1 == path.size();
        if (block.typeTile == TileType::block_fire) {
            melts.push_back(c.Burn(block.typeTile, last, board.step));
        } else if (IsFillable(c.typeTile) && (IsNumberedBlock(block.typeTile) || last)) {
            c.Claim(MoveKinds::KindAfterMove(block.typeTile, c.typeTile, last), board.step);
            c.Empty(false);
        }
    }
    return melts;
}

struct Seen {
    TileType kind;
    bool empty;
    int step, stepFire;
    std::vector<int> stamps;
    bool ice, fire, claimed, iceDrop;
    bool operator==(const Seen&) const = default;
};

Seen See(const CellState& c) {
    const CellLook look = c.Look();
    return {c.typeTile, c.Empty(), c.step, c.stepFire, c.listStepTemp, look.ice, look.fire, look.claimed, look.iceDrop};
}

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{kind " << static_cast<int>(s.kind) << ", empty " << s.empty << ", step " << s.step << ", stepFire "
        << s.stepFire << ", stamps " << s.stamps.size() << ", ice " << s.ice << ", fire " << s.fire << ", claimed "
        << s.claimed << ", iceDrop " << s.iceDrop << "}";
}

constexpr TileType kIce = TileType::tile_ice;
constexpr TileType kNone = TileType::none;

// A fire over the level's ice, taken back while it is still on its way: the ice it has reached was
// melted and seen to smoke, the ice ahead of it still showed; undo gives both back whole and
// empties the cell it was bound for.
TEST(BoardState, FireOverIceTakenBackMidFlightGivesTheIceBack) {
    CellState fire = Make(TileType::block_fire), ice1 = Make(kIce), ice2 = Make(kIce), end = Make(kNone);
    Board board;
    const Seen iceAtRest = See(ice1);
    const Seen endAtRest = See(end);
    EXPECT_EQ(iceAtRest, (Seen{kIce, false, 0, 0, {}, true, false, false, true}));

    EXPECT_EQ(Play(board, fire, {&ice1, &ice2, &end}), (std::vector<int>{1, 1, 0}));
    // Melted at once; the pictures wait for the fire.
    EXPECT_EQ(See(ice1), (Seen{kNone, true, 0, 1, {}, true, false, false, true}));
    EXPECT_EQ(See(end), (Seen{TileType::tile_fire, false, 0, 1, {}, false, false, true, false}));

    EXPECT_TRUE(ice1.Arrive(1, Arrival::arrived));  // the burn is seen: smoke
    EXPECT_FALSE(ice1.Arrive(1, Arrival::arrived));  // once
    EXPECT_FALSE(See(ice1).ice);
    EXPECT_TRUE(See(ice2).ice);

    const Board::Undone undone = board.Undo();
    EXPECT_EQ(undone.entry.cell, &fire);
    EXPECT_EQ(undone.step, 1);
    EXPECT_EQ(undone.restored, (std::vector<CellState*>{&ice1, &ice2, &end}));
    EXPECT_FALSE(fire.isActived);
    EXPECT_EQ(board.step, 0);
    EXPECT_TRUE(board.stack.empty());
    EXPECT_EQ(See(ice1), iceAtRest);
    EXPECT_EQ(See(ice2), iceAtRest);
    EXPECT_EQ(See(end), endAtRest);
    EXPECT_TRUE(ice1.listChange.empty());
}

// Ice, a fire that burns it, ice again on the same cell: each undo gives back the cell before its
// move, stamps included, so taking back the second ice and then the fire shows the first ice.
TEST(BoardState, BurntIceFilledAgainComesBackMoveByMove) {
    CellState one = Make(TileType::block_one), fire = Make(TileType::block_fire), two = Make(TileType::block_one);
    CellState cell = Make(kNone), rest = Make(kNone);
    Board board;
    std::vector<std::vector<Seen>> before;
    auto seeAll = [&] { return std::vector<Seen>{See(cell), See(rest)}; };
    auto settle = [&](Arrival arrival) {
        cell.Arrive(board.step, arrival);
        rest.Arrive(board.step, arrival);
    };

    before.push_back(seeAll());
    Play(board, one, {&cell});
    settle(Arrival::settled);
    before.push_back(seeAll());
    Play(board, fire, {&cell, &rest});
    settle(Arrival::settled);
    EXPECT_EQ(See(cell), (Seen{kNone, true, 1, 2, {}, false, false, false, false}));
    before.push_back(seeAll());
    Play(board, two, {&cell});
    settle(Arrival::settled);
    EXPECT_EQ(See(cell), (Seen{kIce, false, 3, 2, {1}, true, false, false, true}));

    for (size_t k = before.size(); k-- > 0;) {
        const Board::Undone undone = board.Undo();
        EXPECT_EQ(undone.step, static_cast<int>(k) + 1);
        EXPECT_EQ(seeAll(), before[k]) << "undoing move " << k + 1;
    }
    EXPECT_EQ(See(cell), (Seen{kNone, true, 0, 0, {}, false, false, false, false}));
}

}  // namespace
