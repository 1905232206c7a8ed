// Ice pieces on fixed 1/60 s frames: when they land, where a stack descends, the height rule on
// turns, the landing drop and its sounds.
#include "pieces_fixture.h"

namespace {

using piecestest::PiecesTest;
constexpr float kTol = 1e-4f;

// A walk of L cells lands L × timeMove plus one frame after the move: 15 L + 1 frames.
TEST_F(PiecesTest, APieceLandsOneFrameAfterItsLastStep) {
    struct Case {
        std::vector<std::string> map;
        int row, column;  // the landing cell
        int walk;
    };
    const Case cases[] = {
        {{"1."}, 0, 1, 1},
        {{"1I."}, 0, 2, 2},
        {{"1I>.",
          "###."}, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        OpenMap(c.map);
        ASSERT_TRUE(Swipe(0, 0, Direction::right));
        const Ice* piece = At(0, 0)->listBlockIce[0];
        Cell* landing = At(c.row, c.column);
        const auto sounds = SoundFrames(15 * c.walk);
        EXPECT_TRUE(Shown(piece));
        EXPECT_FALSE(Shown(landing->objIce));
        EXPECT_TRUE(landing->tileFill->ActiveSelf());
        EXPECT_EQ(sounds.count("icedrop"), 0u);
        // Every step starts with a swap: the move's frame (counted as 0 here) and 15 frames apart.
        std::vector<int> swaps;
        for (int i = 1; i < c.walk; ++i) swaps.push_back(15 * i);
        EXPECT_EQ(sounds.count("swap") ? sounds.at("swap") : std::vector<int>{}, swaps);
        Frames(1);
        EXPECT_FALSE(Shown(piece));
        EXPECT_TRUE(Shown(landing->objIce));
        EXPECT_FALSE(landing->tileFill->ActiveSelf());
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"icedrop"});
        EXPECT_NEAR(piece->Position().x, landing->Position().x, kTol);
    }
}

// Three pieces over A, B, C: piece k descends half-way through each step out of a cell where a lower
// piece stayed, the slant taking the second half of that step.
TEST_F(PiecesTest, AStackOfThreeSpreadsWithTheDescentsHalfWay) {
    OpenMap({"3..."});
    Cell *A = At(0, 1), *B = At(0, 2), *C = At(0, 3);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const auto& ice = At(0, 0)->listBlockIce;
    std::vector<float> h0, h1, h2, x2;
    std::vector<bool> shown0, shown1, shown2;
    for (int f = 1; f <= 46; ++f) {
        Frames(1);
        h0.push_back(HeightOver(*ice[0], *A));
        h1.push_back(HeightOver(*ice[1], *A));
        h2.push_back(HeightOver(*ice[2], *A));
        x2.push_back(ice[2]->Position().x);
        shown0.push_back(Shown(ice[0]));
        shown1.push_back(Shown(ice[1]));
        shown2.push_back(Shown(ice[2]));
    }
    auto at = [](const std::vector<float>& v, int frame) { return v[frame - 1]; };
    for (int f : {1, 8, 15}) EXPECT_NEAR(at(h0, f), 0, kTol) << f;
    // Piece 1 leaves A at its level until frame 21, slants from 22 and is one level down at 29.
    EXPECT_NEAR(at(h1, 21), 0.17f, kTol);
    EXPECT_NEAR(at(h1, 22), 0.17f - 0.17f / 7.5f, kTol);
    EXPECT_NEAR(at(h1, 29), 0, kTol);
    // Piece 2 does the same out of A, then again out of B (frames 37 to 44).
    EXPECT_NEAR(at(h2, 21), 0.34f, kTol);
    EXPECT_LT(at(h2, 22), 0.34f - kTol);
    EXPECT_NEAR(at(h2, 30), 0.17f, kTol);
    EXPECT_NEAR(at(h2, 36), 0.17f, kTol);
    EXPECT_LT(at(h2, 37), 0.17f - kTol);
    EXPECT_NEAR(at(h2, 44), 0, kTol);
    // Half-way through a step the piece is between the cells.
    EXPECT_GT(at(x2, 22), A->Position().x + 0.3f);
    EXPECT_LT(at(x2, 22), B->Position().x - 0.3f);
    // Landings: 15 L + 1 for walks of 1, 2 and 3 cells.
    EXPECT_TRUE(shown0[14]);
    EXPECT_FALSE(shown0[15]);
    EXPECT_TRUE(shown1[29]);
    EXPECT_FALSE(shown1[30]);
    EXPECT_TRUE(shown2[44]);
    EXPECT_FALSE(shown2[45]);
    EXPECT_TRUE(Shown(C->objIce));
}

// On a board fitted smaller (six wide: 0.85) a stack's levels are smaller in the world, and so is
// the descent: piece 1 comes down exactly to piece 0's level, as on a full-size board.
TEST_F(PiecesTest, OnAScaledBoardADescentIsOneLevelOfThatBoard) {
    OpenMap({"3....."});
    ASSERT_FLOAT_EQ(board->ratioScaleScreen, 0.85f);
    const Cell* A = At(0, 1);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const auto& ice = At(0, 0)->listBlockIce;
    Frames(21);
    EXPECT_NEAR(HeightOver(*ice[1], *A), 0.17f * 0.85f, kTol);
    Frames(8);
    EXPECT_NEAR(HeightOver(*ice[1], *A), 0, kTol);
}

// Up or down, a piece aims at the next cell's height plus its level; sideways it keeps its height.
TEST_F(PiecesTest, AfterATurnDownThePieceAimsAtItsLevelOverTheCell) {
    OpenMap({"3v",
             "#.",
             "#.",
             "#."});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    const auto& ice = At(0, 0)->listBlockIce;
    Frames(15);  // the step onto the direction tile, sideways
    EXPECT_NEAR(HeightOver(*ice[2], *At(0, 1)), 0.34f, kTol);
    Frames(15);  // the step down into (1, 1)
    EXPECT_NEAR(HeightOver(*ice[2], *At(1, 1)), 0.34f, kTol);
    EXPECT_NEAR(HeightOver(*ice[1], *At(1, 1)), 0.17f, kTol);
    EXPECT_NEAR(HeightOver(*ice[0], *At(1, 1)), 0, kTol);
}

// The landing drop blends over timedrop (0.125 s: its last step in the 8th frame), and the cell
// settles by kind in the frame after.
TEST_F(PiecesTest, TheDropTakesTimedropAndSettlesByKind) {
    struct Case {
        const char* map;
        const char* sound;
        bool tree, ice;
    };
    const Case cases[] = {
        {"1.", "icedrop", false, true},
        {"1B", "tree", true, false},  // iceDropTree plays the clip "tree"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        OpenMap({c.map});
        Cell* landing = At(0, 1);
        ASSERT_TRUE(Swipe(0, 0, Direction::right));
        Frames(15);
        TakeSounds();
        Frames(1);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{c.sound});
        EXPECT_GT(landing->objIce->LocalPosition().y, 0);  // dropping in from above
        Frames(6);
        EXPECT_GT(landing->objIce->LocalPosition().y, 0);
        Frames(1);
        EXPECT_EQ(landing->objIce->LocalPosition(), engine::Vec3(0, 0, 0));
        EXPECT_FALSE(landing->iceDrop);
        Frames(1);
        EXPECT_TRUE(landing->iceDrop);
        EXPECT_EQ(Shown(landing->objTree), c.tree);
        EXPECT_EQ(Shown(landing->objIce), c.ice);
    }
}

TEST_F(PiecesTest, TheCompletionBounceRisesWaitsAFrameAndComesBack) {
    OpenMap({"1."});
    Cell* cell = At(0, 1);
    cell->Complete(0.1f);
    std::vector<float> y;
    for (int f = 1; f <= 25; ++f) {
        Frames(1);
        y.push_back(cell->objIce->LocalPosition().y);
    }
    auto at = [&y](int frame) { return y[frame - 1]; };
    EXPECT_NEAR(at(5), 0, kTol);
    EXPECT_NEAR(at(6), 0.35f / 9, kTol);  // the first frame up is the one the delay ends in
    EXPECT_NEAR(at(14), 0.35f, kTol);
    EXPECT_NEAR(at(15), 0.35f, kTol);
    EXPECT_NEAR(at(16), 0.35f * 8 / 9, kTol);
    EXPECT_NEAR(at(24), 0, kTol);
    EXPECT_NEAR(at(25), 0, kTol);
}

}  // namespace
