// The first level's demonstration: when the hand comes and where it goes, the held blocks, and its
// end at the first legal move.
#include "engine/Sprite.h"
#include "hint_fixture.h"

namespace {

using boardtest::kFrame;
using hinttest::HintTest;
using hinttest::Sounds;

// The taught block at (1, 0), blocks at the three held places, one more block that is not held.
const std::vector<std::string> kFirstLevel = {"..1.", "1...", "...1", ".1.1"};

class TutorialTest : public HintTest {
protected:
    void OpenFirstLevel() {
        Open(testmap::LevelFromMap(kFirstLevel), 0);
        hand = dynamic_cast<engine::Sprite*>(board->objHand);
        ASSERT_NE(hand, nullptr);
        TakeSounds();
    }
    engine::Vec3 Taught() { return At(1, 0)->Position(); }
    std::vector<bool> Held() { return {At(0, 2)->isActived, At(2, 3)->isActived, At(3, 1)->isActived}; }
    static void ExpectNear(engine::Vec3 got, engine::Vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
        EXPECT_NEAR(got.z, want.z, 1e-4);
    }

    engine::Sprite* hand = nullptr;
};

// Open() runs the screen's first frame, in which it starts.
TEST_F(TutorialTest, TheHandComesHalfASecondAfterStartOneUnitAboveTheBlock) {
    OpenFirstLevel();
    EXPECT_EQ(Held(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(At(3, 3)->isActived);
    Frames(29);
    EXPECT_FALSE(hand->ActiveSelf());
    Frames(1);
    ASSERT_TRUE(hand->ActiveSelf());
    ExpectNear(hand->Position(), {Taught().x, Taught().y + 1, 0});
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 1.35f);
    EXPECT_FLOAT_EQ(hand->color.a, 0.0f);

    Frames(6);  // 0.1 s: faded in
    EXPECT_FLOAT_EQ(hand->color.a, 1.0f);
    Frames(39);  // 0.75 s: on the block at full size
    ExpectNear(hand->Position(), Taught());
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 1.0f);

    Frames(60);  // 1.75 s: dragging right, not yet fading
    EXPECT_FLOAT_EQ(hand->color.a, 1.0f);
    EXPECT_GT(hand->Position().x, Taught().x);
    Frames(30);  // 2.25 s: faded out
    EXPECT_FLOAT_EQ(hand->color.a, 0.0f);
    Frames(5);
    EXPECT_TRUE(hand->ActiveSelf());
    Frames(1);  // 2.35 s: the drag has ended two units to the right
    EXPECT_FALSE(hand->ActiveSelf());
    ExpectNear(hand->Position(), {Taught().x + 2, Taught().y, 0});

    Frames(29);
    EXPECT_FALSE(hand->ActiveSelf());
    Frames(1);  // 2.85 s after the first: the next cycle
    EXPECT_TRUE(hand->ActiveSelf());
    ExpectNear(hand->Position(), {Taught().x, Taught().y + 1, 0});
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 1.35f);
}

TEST_F(TutorialTest, HeldBlocksIgnorePressesUntilTheFirstLegalMove) {
    OpenFirstLevel();
    for (const Index at : {Index{0, 2}, Index{2, 3}, Index{3, 1}}) {
        Press(at.row, at.column);
        EXPECT_FALSE(At(at.row, at.column)->tfBlock->ActiveSelf());
        Release(at.row, at.column, Direction::right);
    }
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(board->step, 0);

    // Upwards the taught block only shrinks back; the demonstration goes on.
    SwipeBy(1, 0, Direction::top);
    EXPECT_EQ(board->step, 0);
    EXPECT_EQ(Setting::GetInPrefab(Setting::HELP_GAME, 1), 1);
    Frames(60);
    EXPECT_TRUE(hand->ActiveSelf());

    SwipeBy(1, 0, Direction::right);
    EXPECT_EQ(board->step, 1);
    EXPECT_EQ(store.GetInt(Setting::HELP_GAME, 1), 0);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
    Frames(400);  // no cycle comes back
    EXPECT_FALSE(hand->ActiveSelf());

    SwipeBy(0, 2, Direction::right);
    EXPECT_EQ(board->step, 2);
    EXPECT_TRUE(At(0, 2)->isActived);
}

TEST_F(TutorialTest, AnIllegalRightSwipeLeavesTheDemonstrationRunning) {
    Open(testmap::LevelFromMap({"..1.", "2.#.", "...1", ".1.."}), 0);
    hand = dynamic_cast<engine::Sprite*>(board->objHand);
    SwipeBy(1, 0, Direction::right);
    EXPECT_EQ(board->step, 0);
    EXPECT_EQ(Setting::GetInPrefab(Setting::HELP_GAME, 1), 1);
    EXPECT_TRUE(At(0, 2)->isActived);
    Frames(60);
    EXPECT_TRUE(hand->ActiveSelf());
}

TEST_F(TutorialTest, NoHandOnceTheTutorialIsDone) {
    store.SetInt(Setting::HELP_GAME, 0);
    OpenFirstLevel();
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
    Frames(200);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(TutorialTest, OnlyTheFirstLevelTeaches) {
    Open(testmap::LevelFromMap(kFirstLevel), 1);
    EXPECT_EQ(Held(), (std::vector<bool>{false, false, false}));
    Frames(60);
    EXPECT_FALSE(board->objHand->ActiveSelf());
}

}  // namespace
