// Applying legal moves: kinds, claim overlays, stamps, what each piece is handed, the undo record,
// the time budget; refused moves' miss markers; the win test.
#include "board_fixture.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/StopBlock.h"

namespace {

using boardtest::BoardTest;
using Path = std::vector<Cell*>;
using Flags = std::vector<int>;

TEST_F(BoardTest, TwoBlockOverEarlierIce) {
    OpenMap({"#1##",
             "2..."});
    ASSERT_TRUE(Swipe(0, 1, Direction::bottom));
    Cell *I = At(1, 1), *A = At(1, 2), *B = At(1, 3);
    EXPECT_EQ(I->step, 1);
    ASSERT_TRUE(Swipe(1, 0, Direction::right));
    const Cell* block = At(1, 0);
    const Ice* piece0 = block->listBlockIce[0];
    const Ice* piece1 = block->listBlockIce[1];
    EXPECT_EQ(piece0->listCell, (Path{I, A}));
    EXPECT_EQ(piece0->listPointDown, (Flags{0, 0}));
    EXPECT_EQ(piece1->listCell, (Path{I, A, B}));
    EXPECT_EQ(piece1->listPointDown, (Flags{0, 1, 0}));
    EXPECT_EQ(piece0->numberIce, 0);
    EXPECT_EQ(piece1->numberIce, 1);
    EXPECT_EQ(piece1->step, 2);
    EXPECT_EQ(piece1->dirMove, Direction::right);
    EXPECT_NEAR(piece1->LocalPosition().y, 0.17f, 1e-6);
    for (Cell* c : {A, B}) {
        EXPECT_EQ(c->typeTile, TileType::tile_ice);
        EXPECT_EQ(c->step, 2);
        EXPECT_FALSE(c->Empty());
        EXPECT_TRUE(c->tileFill->ActiveSelf());
        // Neither cell had an earlier stamp, so there is nothing to put aside.
        EXPECT_TRUE(c->listStepTemp.empty());
    }
    EXPECT_EQ(I->step, 1);
    EXPECT_EQ(block->tileRender->picture, "tile_actived_block_two");
    EXPECT_TRUE(block->isActived);
    ASSERT_EQ(board->stack.size(), 2u);
    EXPECT_EQ(board->stack.top().cell, block);
    // The undo record holds the whole path, including I, which was crossed but not changed.
    EXPECT_EQ(board->stack.top().listCellPoint, (Path{I, A, B}));
}

// A bonsai takes a piece as an empty cell does and gets the move's stamp, but its kind stays
// tile_bonsai instead of turning to ice. Piece 1 therefore ends on T and piece 2 goes on to B.
TEST_F(BoardTest, ThreeBlockOverBonsai) {
    OpenMap({"3.B."});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    Cell *A = At(0, 1), *T = At(0, 2), *B = At(0, 3);
    EXPECT_EQ(T->typeTile, TileType::tile_bonsai);
    EXPECT_EQ(T->step, 1);
    const auto& ice = At(0, 0)->listBlockIce;
    EXPECT_EQ(ice[0]->listCell, (Path{A}));
    EXPECT_EQ(ice[1]->listCell, (Path{A, T}));
    EXPECT_EQ(ice[1]->listPointDown, (Flags{1, 0}));
    EXPECT_EQ(ice[2]->listCell, (Path{A, T, B}));
    // Piece 0 stays on A and piece 1 on T, so piece 2 comes down twice, from level 2 to level 0,
    // before it reaches B.
    EXPECT_EQ(ice[2]->listPointDown, (Flags{1, 1, 0}));
    for (const Cell* c : {A, T, B}) EXPECT_FALSE(c->Empty());
}

// Ice and the direction tile are crossed without using up the piece, so the path is three cells
// long for one block. With no piece underneath to stay behind, the flags are all 0.
TEST_F(BoardTest, OneBlockWalksTheWholePathWithNoDescent) {
    OpenMap({"1I>.",
             "###."});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const Ice* ice = At(0, 0)->listBlockIce[0];
    EXPECT_EQ(ice->listCell, (Path{At(0, 1), At(0, 2), At(0, 3)}));
    EXPECT_EQ(ice->listPointDown, (Flags{0, 0, 0}));
    EXPECT_FLOAT_EQ(ice->LocalPosition().y, 0);  // at level 0, already sliding right
    EXPECT_EQ(At(0, 3)->typeTile, TileType::tile_ice);
    EXPECT_FALSE(At(0, 3)->Empty());
    EXPECT_FALSE(At(0, 1)->tileFill->ActiveSelf());  // only crossed
    EXPECT_EQ(At(0, 0)->tileRender->picture, "tile_actived_block_one");
}

TEST_F(BoardTest, FilledMeltedAndFilledAgainKeepsTheFirstStamp) {
    OpenMap({"2..F",
             "##1#"});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    TakeSounds();
    ASSERT_TRUE(Swipe(0, 3, Direction::left));
    Cell *I1 = At(0, 2), *I2 = At(0, 1);
    EXPECT_EQ(I1->typeTile, TileType::none);
    EXPECT_TRUE(I1->Empty());
    EXPECT_EQ(I1->stepFire, 2);
    EXPECT_EQ(I1->step, 1);  // melting leaves the ice stamp
    ASSERT_TRUE(I1->ChangedBy(2));  // the state before the fire is kept for undo
    EXPECT_EQ(I1->listChange.back().typeTile, TileType::tile_ice);
    EXPECT_EQ(I1->listChange.back().arrival, Arrival::onItsWay);
    EXPECT_EQ(I2->typeTile, TileType::tile_fire);
    EXPECT_FALSE(I2->Empty());
    EXPECT_EQ(I2->stepFire, 2);
    ASSERT_TRUE(I2->ChangedBy(2));
    const Fire* fire = At(0, 3)->blockFire;
    // Both cells held ice from move 1, so both flags are 1, including the cell where the fire
    // comes to rest.
    EXPECT_EQ(fire->listPointIce, (Flags{1, 1}));
    EXPECT_EQ(fire->listCell, (Path{I1, I2}));
    EXPECT_EQ(fire->step, 2);
    EXPECT_EQ(At(0, 3)->tileRender->picture, "tile_actived_block_fire");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"moveFireBlock"});

    ASSERT_TRUE(Swipe(1, 2, Direction::top));
    EXPECT_EQ(I1->typeTile, TileType::tile_ice);
    EXPECT_EQ(I1->step, 3);
    // Filling a cell that already carries a stamp moves the old one here before writing the new
    // one: 1 is put aside and step becomes 3.
    EXPECT_EQ(I1->listStepTemp, (std::vector<int>{1}));
}

// Every cell a fire changes keeps its state before the fire: the melted ice and the empty cell the
// fire rests on.
TEST_F(BoardTest, FireOverTheLevelsIceKeepsWhatItChanged) {
    OpenMap({"FII."});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    for (int c = 1; c <= 3; ++c) {
        ASSERT_TRUE(At(0, c)->ChangedBy(1)) << c;
        // Columns 1 and 2 were ice before the fire, column 3 was empty. The snapshot must show
        // those states, not the ones the fire left.
        EXPECT_EQ(At(0, c)->listChange.back().typeTile, c < 3 ? TileType::tile_ice : TileType::none);
        EXPECT_EQ(At(0, c)->listChange.back().isEmpty, c == 3);
    }
    EXPECT_EQ(At(0, 1)->typeTile, TileType::none);
    EXPECT_EQ(At(0, 3)->typeTile, TileType::tile_fire);
    EXPECT_TRUE(At(0, 3)->tileFill->ActiveSelf());
    EXPECT_EQ(At(0, 0)->blockFire->listPointIce, (Flags{1, 1, 0}));
}

TEST_F(BoardTest, FireOntoOneEmptyCell) {
    OpenMap({"F."});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const Cell* E = At(0, 1);
    EXPECT_EQ(E->typeTile, TileType::tile_fire);
    EXPECT_TRUE(E->tileFill->ActiveSelf());
    EXPECT_FALSE(E->Empty());
    // A fire writes no ice stamp, so step stays 0 on a cell that was never filled with ice.
    EXPECT_EQ(E->step, 0);
    EXPECT_EQ(At(0, 0)->blockFire->listPointIce, (Flags{0}));
}

TEST_F(BoardTest, StopRestsOnTheLastCellStampedAndClaimed) {
    OpenMap({"SI."});
    At(0, 2)->step = 4;  // as if filled earlier and melted since
    // The swipe raises the counter to 7 first, so 7 is the stamp expected on the cell and on the
    // stop block, and the preset 4 must end up in listStepTemp.
    board->step = 6;
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const Cell* last = At(0, 2);
    EXPECT_EQ(last->typeTile, TileType::tile_stop);
    EXPECT_EQ(last->step, 7);
    EXPECT_EQ(last->listStepTemp, (std::vector<int>{4}));
    EXPECT_TRUE(last->tileFill->ActiveSelf());
    EXPECT_FALSE(last->Empty());
    // The ice is crossed, not claimed, so it gets no stamp.
    EXPECT_EQ(At(0, 1)->step, 0);
    const StopBlock* stop = At(0, 0)->blockStop;
    EXPECT_EQ(stop->listCell, (Path{At(0, 1), At(0, 2)}));
    EXPECT_EQ(stop->step, 7);
    EXPECT_EQ(At(0, 0)->tileRender->picture, "tile_actived_block_stop");
}

TEST_F(BoardTest, TimeBudgetFollowsTheLastMoveAndNeverShrinks) {
    OpenMap({"3...#",
             "SI.##",
             "FIII."});
    // The budget grows with the path, at a rate set by the piece: three cells give 0.75 and the
    // stop's two give 0.5, or 0.25 a cell, while the fire's four give 0.4, or 0.1 a cell.
    // timeHandle takes the latest value; timeCount keeps the larger of that and what is still
    // running.
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    EXPECT_FLOAT_EQ(board->timeHandle, 0.75f);
    EXPECT_FLOAT_EQ(board->timeCount, 0.75f);
    ASSERT_TRUE(Swipe(1, 0, Direction::right));
    EXPECT_FLOAT_EQ(board->timeHandle, 0.5f);
    EXPECT_FLOAT_EQ(board->timeCount, 0.75f);
    ASSERT_TRUE(Swipe(2, 0, Direction::right));
    EXPECT_FLOAT_EQ(board->timeHandle, 0.4f);
    EXPECT_FLOAT_EQ(board->timeCount, 0.75f);
    // Fifteen frames at 60 a second take 0.25 off 0.75.
    Frames(15);
    EXPECT_NEAR(board->timeCount, 0.5f, 1e-5);
}

TEST_F(BoardTest, RefusedMovesFlashTheirNonEmptyCells) {
    OpenMap({"3..",
             "2Is",
             "###"});
    Cell* three = At(0, 0);
    // Two free cells are too few for three pieces. Both are empty, so the refusal lights no
    // marker.
    board->GetDirection(three, 0);
    EXPECT_EQ(board->step, 0);
    Frames(1);
    EXPECT_FALSE(At(0, 1)->objMiss->ActiveSelf());
    EXPECT_FALSE(At(0, 2)->objMiss->ActiveSelf());

    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    TakeSounds();
    board->GetDirection(At(1, 0), 10);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"noMove"});
    EXPECT_EQ(board->step, 0);
    EXPECT_FALSE(At(1, 0)->isActived);
    Cell *I = At(1, 1), *S = At(1, 2);
    EXPECT_TRUE(I->objMiss->ActiveSelf());  // at once
    EXPECT_FALSE(S->objMiss->ActiveSelf());
    Frames(5);
    EXPECT_FALSE(S->objMiss->ActiveSelf());
    Frames(1);  // 0.1 s
    EXPECT_TRUE(S->objMiss->ActiveSelf());
    Frames(38);  // 0.75 s after the first lit
    EXPECT_TRUE(I->objMiss->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(I->objMiss->ActiveSelf());
    EXPECT_TRUE(S->objMiss->ActiveSelf());
    // S was lit six frames after I, so it goes out at frame 51.
    Frames(6);
    EXPECT_FALSE(S->objMiss->ActiveSelf());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"3..", "2Is", "###"}));
}

TEST_F(BoardTest, ASecondRefusalRestartsTheFlash) {
    OpenMap({"2Is"});
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    Cell* S = At(0, 2);
    board->GetDirection(At(0, 0), 0);
    Frames(30);
    EXPECT_TRUE(S->objMiss->ActiveSelf());
    board->GetDirection(At(0, 0), 0);
    // The restart puts S out at once, and its 0.1 s delay begins again from here.
    EXPECT_FALSE(S->objMiss->ActiveSelf());
    Frames(6);
    EXPECT_TRUE(S->objMiss->ActiveSelf());
    // The first flash would have put S out at frame 51, which is 21 frames after the restart, the
    // point reached here. S now lasts until frame 51 of the second flash.
    Frames(15);
    EXPECT_TRUE(S->objMiss->ActiveSelf());  // the first flash would have ended here
    Frames(29);
    EXPECT_TRUE(S->objMiss->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(S->objMiss->ActiveSelf());
}

TEST_F(BoardTest, WinTestAfterTheLastBlock) {
    // The board is won once no block is left to play: one of two played is not enough, and cells
    // left empty are not what decides it.
    OpenMap({"1.2.."});
    EXPECT_FALSE(board->CheckGameComplete());
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    EXPECT_FALSE(board->CheckGameComplete());
    ASSERT_TRUE(Swipe(0, 2, Direction::right));
    EXPECT_TRUE(board->CheckGameComplete());
}

}  // namespace
