// Pointer input on the game-play screen: real presses and releases through the input handler, the
// angle table, the drag threshold, and the guards (played blocks, popups, tutorial, hint).
#include "board_fixture.h"
#include "moves/InputHandle.h"
#include "shell/NotifyPopup.h"

namespace {

using boardtest::BoardTest;
using Sounds = std::vector<std::string>;

// Places the pointer by projecting cell positions through the camera, so the tests can give drags
// in world units and degrees whatever the screen size.
class InputTest : public BoardTest {
protected:
    engine::Vec2 ScreenOf(int r, int c) { return app->MainCamera().WorldToScreen(At(r, c)->Position()); }
    float UnitPixels() { return app->MainCamera().PixelsPerUnit(); }
    void Press(int r, int c) { app->GetInput().PressPointer(ScreenOf(r, c)); }
    // Releases `units` world units away from the cell's centre at `degrees` (0 right, 90 up).
    void ReleaseAway(int r, int c, float units, float degrees) {
        const float rad = degrees / InputHandle::kRadToDeg;
        const engine::Vec2 at = ScreenOf(r, c);
        // Screen y grows downwards while the angles count upwards from the right, so the vertical
        // part is subtracted.
        app->GetInput().ReleasePointer({at.x + std::cos(rad) * units * UnitPixels(), at.y - std::sin(rad) * units * UnitPixels()});
    }
    void Drag(int r, int c, float units, float degrees) {
        Press(r, c);
        // This frame lets the handler see the press before the release arrives.
        Frames(1);
        ReleaseAway(r, c, units, degrees);
        Frames(1);
    }
    const InputHandle& Handler() { return *app->FindNodeAs<InputHandle>("InputHandle"); }
};

struct AngleCase {
    float degrees;
    Direction dir;
};

class AngleTable : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleTable, PicksTheDirection) {
    EXPECT_EQ(GamePlayController::DirectionOfAngle(GetParam().degrees), GetParam().dir) << GetParam().degrees;
}

// Each range takes in its upper end: right is above -45 up to 45, top up to 135, bottom above -135
// up to -45. Left is the rest, so it holds -135 and both 180 and -180.
INSTANTIATE_TEST_SUITE_P(Boundaries, AngleTable,
                         testing::Values(AngleCase{0, Direction::right}, AngleCase{45, Direction::right},
                                         AngleCase{45.01f, Direction::top}, AngleCase{90, Direction::top},
                                         AngleCase{135, Direction::top}, AngleCase{135.01f, Direction::left},
                                         AngleCase{180, Direction::left}, AngleCase{-180, Direction::left},
                                         AngleCase{-135, Direction::left}, AngleCase{-134.99f, Direction::bottom},
                                         AngleCase{-90, Direction::bottom}, AngleCase{-45, Direction::bottom},
                                         AngleCase{-44.99f, Direction::right}));

TEST(InputHandleAngles, DegreesFromTwoPoints) {
    EXPECT_FLOAT_EQ(InputHandle::AngleInDeg({0, 0}, {1, 1}), 45.0f);
    // The angle is that of the second point as seen from the first: from (1,1) to (0,1) is dx -1,
    // dy 0, which is 180.
    EXPECT_NEAR(InputHandle::AngleInDeg({1, 1}, {0, 1}), 180.0f, 1e-4);
    EXPECT_FLOAT_EQ(InputHandle::AngleInDeg({0, 0}, {0, -2}), -90.0f);
    EXPECT_FLOAT_EQ(InputHandle::AngleInRadian({0, 0}, {0, 3}), std::atan2(3.0f, 0.0f));
}

// The two drags lie on either side of the 0.25 unit threshold. A drag of 0.24 sounds like a tap
// and never reaches the path trace, so listCellMove stays empty; 0.2501 plays the move.
TEST_F(InputTest, ShortDragIsATapLongerOneASwipe) {
    OpenMap({"2..", "..."});
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    TakeSounds();
    Drag(0, 0, 0.24f, 0);
    EXPECT_EQ(TakeSounds(), (Sounds{"tapBlockNormal", "tapUp"}));
    EXPECT_EQ(board->step, 0);
    EXPECT_TRUE(board->listCellMove.empty());
    EXPECT_EQ(Handler().HeldCell(), nullptr);
    Frames(9);
    EXPECT_FALSE(At(0, 0)->tfBlock->ActiveSelf());  // shrunk back

    Drag(0, 0, 0.2501f, 0);
    EXPECT_EQ(board->step, 1);
    EXPECT_TRUE(At(0, 0)->isActived);
    EXPECT_EQ(board->dirStart, Direction::right);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"2II", "..."}));
}

TEST_F(InputTest, SwipeDirectionsFromTheDrag) {
    OpenMap({"#.#", ".1.", "#.#"});
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    const struct {
        float degrees;
        Index filled;
    } swipes[] = {{100, {0, 1}}, {-170, {1, 0}}, {-60, {2, 1}}, {30, {1, 2}}};
    for (const auto& s : swipes) {
        // The block is spent after one swipe, so each direction needs a fresh board.
        Open(testmap::LevelFromMap({"#.#", ".1.", "#.#"}));
        Drag(1, 1, 0.6f, s.degrees);
        EXPECT_EQ(board->step, 1) << s.degrees;
        EXPECT_EQ(At(s.filled.row, s.filled.column)->typeTile, TileType::tile_ice) << s.degrees;
    }
}

// Both events are queued before a single frame runs, so the handler has to take the press first
// and then the release within that frame.
TEST_F(InputTest, PressAndReleaseInOneFrame) {
    OpenMap({"1."});
    Press(0, 0);
    ReleaseAway(0, 0, 1, 0);
    Frames(1);
    EXPECT_EQ(board->step, 1);
}

TEST_F(InputTest, OnlyBlocksCanBeHeld) {
    OpenMap({">B.1"});
    TakeSounds();
    // Columns 0 to 2 are a direction tile, a bonsai and an empty cell. The block in column 3 is
    // left alone; it only makes the board a playable one.
    for (int c = 0; c < 3; ++c) {
        Drag(0, c, 1, 0);
        EXPECT_EQ(Handler().HeldCell(), nullptr);
    }
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(board->step, 0);
    EXPECT_TRUE(board->listCellMove.empty());
}

TEST_F(InputTest, APlayedBlockIgnoresEverything) {
    OpenMap({"1..", "..."});
    Drag(0, 0, 1, 0);
    ASSERT_EQ(board->step, 1);
    // Lets the first move's animation run before its outcome is recorded for comparison.
    Frames(20);
    TakeSounds();
    const auto kinds = Kinds();
    Drag(0, 0, 1, 0);
    Drag(0, 0, 0.1f, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(board->step, 1);
    EXPECT_EQ(Kinds(), kinds);
    // The scale is still 1, so the press did not start the pop-up animation again.
    EXPECT_FLOAT_EQ(At(0, 0)->tfBlock->LocalScale().x, 1.0f);
}

TEST_F(InputTest, APopupBlocksPressesAndMissesReleases) {
    OpenMap({"1.", "1."});
    board->popupShow = PopupShow::popup_pause;
    TakeSounds();
    // The press is refused while the popup is up, so its release has no cell to act on.
    Drag(0, 0, 1, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(board->step, 0);

    board->popupShow = PopupShow::none;
    Press(1, 0);
    Frames(1);
    board->popupShow = PopupShow::popup_rate;
    ReleaseAway(1, 0, 1, 0);
    Frames(1);
    EXPECT_EQ(Handler().HeldCell(), At(1, 0));  // the release was missed
    board->popupShow = PopupShow::none;
    // Closing the popup must not play the missed release late; the block just stays held.
    Frames(1);
    EXPECT_EQ(board->step, 0);
    // With a distance of 0 the pointer is released on the centre of (1,1), one cell to the right
    // of the press on (1,0), which makes it a swipe to the right.
    ReleaseAway(1, 1, 0, 0);  // the swipe is measured from the press made before the popup
    Frames(1);
    EXPECT_EQ(board->step, 1);
    EXPECT_EQ(At(1, 1)->typeTile, TileType::tile_ice);
    EXPECT_EQ(Handler().HeldCell(), nullptr);
}

// A notice takes the presses over the board until it has closed.
TEST_F(InputTest, ANoticeHoldsTheBoard) {
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    OpenMap({"1.", "1."});
    NotifyPopup& notice = *Velk_Lib::velk_Lib->notify;
    notice.ShowNotify("Not enought coin");
    TakeSounds();
    Drag(0, 0, 1, 0);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(board->step, 0);
    notice.BtnOK();
    Frames(29);  // still closing
    // Drag runs two frames, so its press falls in the 30th frame after BtnOK and is still refused.
    // A refused press holds no cell, so the release a frame later plays nothing either.
    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 0);
    Frames(1);
    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 1);
}

// A full-screen ad takes the presses over the board and the back key; closed, both work again.
TEST_F(InputTest, AFullScreenAdHoldsBoardAndBackKey) {
    bool adUp = true;
    // The lambda reads adUp by reference, so changing the variable later closes the ad for the
    // game as well.
    services.isShowingFullScreenAd = [&adUp] { return adUp; };
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    OpenMap({"1.", "1."});
    Drag(0, 0, 1, 0);
    app->GetInput().PressKey(engine::Key::Back);
    // Long enough for an exit popup to come up, had the back key been taken or kept for later.
    Frames(60);
    EXPECT_EQ(board->step, 0);
    EXPECT_FALSE(board->rtExit->ActiveSelf());
    EXPECT_EQ(board->popupShow, PopupShow::none);

    adUp = false;
    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 1);
    app->GetInput().PressKey(engine::Key::Back);
    Frames(60);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
}

TEST_F(InputTest, TutorialAcceptsOnlyRightSwipes) {
    // Level 0 is where the tutorial applies. Two free cells lie below the block, so the downward
    // swipe would be legal without it.
    OpenMap({"2..", ".#.", ".#."}, 0);
    ASSERT_EQ(Setting::GetInPrefab(Setting::HELP_GAME, 1), 1);
    TakeSounds();
    for (float degrees : {90.0f, -90.0f, 180.0f}) {
        Drag(0, 0, 1, degrees);
        EXPECT_TRUE(board->listCellMove.empty()) << degrees;
    }
    // Each press sounds, but the refused swipes add neither tapUp nor noMove.
    EXPECT_EQ(TakeSounds(), (Sounds{"tapBlockNormal", "tapBlockNormal", "tapBlockNormal"}));
    EXPECT_EQ(board->step, 0);
    Frames(9);
    EXPECT_FALSE(At(0, 0)->tfBlock->ActiveSelf());

    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 1);
    // The first accepted swipe ends the tutorial, and that is written to the store.
    EXPECT_EQ(store.GetInt(Setting::HELP_GAME, 1), 0);
    EXPECT_TRUE(board->isStartGame);
}

TEST_F(InputTest, AnIllegalRightSwipeKeepsTheTutorialPending) {
    // Three pieces need three free cells and the row has two. The direction is the one the
    // tutorial wants, but only a move that is really played may clear HELP_GAME.
    OpenMap({"3.."}, 0);
    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 0);
    EXPECT_EQ(Setting::GetInPrefab(Setting::HELP_GAME, 1), 1);
}

TEST_F(InputTest, APendingHintGatesPressesAndSwipes) {
    OpenMap({"1..", "1.."});
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    engine::Node* marker = board->CreateChild<engine::Node>("tfEffectHint");
    board->tfEffectHint = marker;
    // The hint is set up by hand: isHint turns the gate on, cellHelp and dirHelp name the one
    // swipe it lets through, and the marker stands in for the effect node that must be hidden
    // afterwards.
    board->isHint = true;
    board->cellHelp = At(1, 0);
    board->dirHelp = Direction::right;
    TakeSounds();

    Press(0, 0);
    Frames(1);
    EXPECT_FALSE(At(0, 0)->tfBlock->ActiveSelf());  // another block does not pop up
    ReleaseAway(0, 0, 1, 0);
    Frames(1);
    EXPECT_EQ(TakeSounds(), Sounds{"tapUp"});
    EXPECT_EQ(board->step, 0);
    EXPECT_TRUE(board->isHint);

    // The right block but the wrong way: it pops up, yet the swipe ends as a plain release. The
    // sound is tapUp and not noMove, so the hint refuses it before the path is judged.
    Drag(1, 0, 1, -90);
    EXPECT_EQ(TakeSounds(), (Sounds{"tapBlockNormal", "tapUp"}));
    EXPECT_EQ(board->step, 0);
    EXPECT_TRUE(board->isHint);
    EXPECT_TRUE(marker->ActiveSelf());

    Drag(1, 0, 1, 0);
    EXPECT_EQ(board->step, 1);
    EXPECT_FALSE(board->isHint);
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_FALSE(board->isStartGame);  // a hinted move is not the player's own

    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 2);
    EXPECT_TRUE(board->isStartGame);
}

// One free cell before the hole is too few for two pieces. The hint is dropped as soon as its
// swipe is made, whether or not the move can be played; otherwise it would go on blocking the
// other swipes.
TEST_F(InputTest, AHintedSwipeThatIsIllegalStillEndsTheHint) {
    OpenMap({"2.#"});
    Setting::SetInPrefab(Setting::HELP_GAME, 0);
    board->isHint = true;
    board->cellHelp = At(0, 0);
    board->dirHelp = Direction::right;
    Drag(0, 0, 1, 0);
    EXPECT_EQ(board->step, 0);
    EXPECT_FALSE(board->isHint);
}

}  // namespace
