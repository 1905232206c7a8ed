// Fire and stop pieces: the burn of landed ice as the fire reaches each cell, ice the fire caught on
// its way smoking when it lands, the fire's and the stop's own landings.
#include "pieces/Fire.h"
#include "pieces/StopBlock.h"
#include "pieces_fixture.h"

namespace {

using piecestest::PiecesTest;
using Frames_ = std::vector<int>;

TEST_F(PiecesTest, FireOverThreeLandedIceCellsSmokesEachAsItArrives) {
    OpenMap({"3...F"});
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    Frames(60);
    Cell *A = At(0, 1), *B = At(0, 2), *C = At(0, 3);
    for (const Cell* c : {A, B, C}) ASSERT_TRUE(c->iceDrop);
    ASSERT_TRUE(Swipe(0, 4, Direction::left));  // over C, B, and to rest on A
    const auto sounds = SoundFrames(50);
    EXPECT_EQ(sounds.at("icesmoke"), (Frames_{15, 30, 45}));
    EXPECT_EQ(sounds.at("fireblockdrop"), (Frames_{46}));
    EXPECT_EQ(sounds.count("swap"), 0u);  // a fire steps silently
    for (Cell* c : {A, B, C}) {
        EXPECT_EQ(SmokesAt(c->Position()), 1);
        EXPECT_FALSE(Shown(c->objIce));
        EXPECT_FALSE(c->iceDrop);
    }
    EXPECT_EQ(B->typeTile, TileType::none);
    EXPECT_EQ(A->typeTile, TileType::tile_fire);
    EXPECT_TRUE(Shown(A->objFireBlock));
    EXPECT_FALSE(Shown(At(0, 4)->blockFire));
}

// The fire passes B before B's ice arrives: no smoke then; the ice smokes when it lands and B ends
// empty. The fire comes to rest on A, whose ice had landed, burning it on arrival.
TEST_F(PiecesTest, IceTheFireCaughtOnItsWaySmokesWhenItLands) {
    OpenMap({"2..F"});
    Cell *A = At(0, 1), *B = At(0, 2);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    ASSERT_TRUE(Swipe(0, 3, Direction::left));
    TakeSounds();
    const auto sounds = SoundFrames(60);
    EXPECT_EQ(sounds.at("icedrop"), (Frames_{16, 31}));
    EXPECT_EQ(sounds.at("icesmoke"), (Frames_{30, 39}));  // A on the fire's arrival, B once its drop ends
    EXPECT_EQ(sounds.at("fireblockdrop"), (Frames_{31}));
    EXPECT_EQ(SmokesAt(B->Position()), 1);
    EXPECT_EQ(B->typeTile, TileType::none);
    EXPECT_TRUE(B->Empty());
    EXPECT_FALSE(B->iceDrop);
    EXPECT_FALSE(Shown(B->objIce));
    EXPECT_TRUE(Shown(A->objFireBlock));
    EXPECT_FALSE(Shown(A->objIce));
}

// A fire that comes to rest on a cell before the ice bound for it: that ice smokes on landing
// instead of settling on the fire.
TEST_F(PiecesTest, IceArrivingAtARestingFireSmokes) {
    OpenMap({"3...",
             "###F"});
    Cell* C = At(0, 3);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    ASSERT_TRUE(Swipe(1, 3, Direction::top));
    TakeSounds();
    const auto sounds = SoundFrames(60);
    EXPECT_EQ(sounds.at("fireblockdrop"), (Frames_{16}));
    EXPECT_EQ(sounds.at("icesmoke"), (Frames_{54}));
    EXPECT_EQ(C->typeTile, TileType::tile_fire);
    EXPECT_FALSE(Shown(C->objIce));
    EXPECT_TRUE(Shown(C->objFireBlock));
}

TEST_F(PiecesTest, AStopPieceSwapsAtEveryCellAndDropsInTheLast) {
    OpenMap({"SI."});
    At(0, 1)->iceDrop = true;
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"swap"});
    const auto sounds = SoundFrames(40);
    EXPECT_EQ(sounds.at("swap"), (Frames_{15}));
    EXPECT_EQ(sounds.at("stopblockdrop"), (Frames_{31}));
    Cell* last = At(0, 2);
    EXPECT_TRUE(Shown(last->objStopBlock));
    EXPECT_EQ(last->objStopBlock->LocalPosition(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(last->tileFill->ActiveSelf());
    EXPECT_FALSE(Shown(At(0, 0)->blockStop));
}

}  // namespace
