// Hint requests on the game-play screen: what a request spends and shows, when it is refused, and
// how it ends when the stored solution has no further step; the direction flash after a swipe.
#include "hint_fixture.h"
#include "play/DirectionMarker.h"

namespace {

using hinttest::HintTest;
using hinttest::Sounds;

const std::string kQuestUseHint = Setting::QUEST + "UseHint";

// Two moves solve it: the one right, then the two right.
const std::vector<std::string> kMap = {"1..", "2..", "..."};
// A default-built step is the blank one, which hint requests pass over.
const IndexHelp kBlank;
const IndexHelp kStepOne{{0, 0}, Direction::right};
const IndexHelp kStepTwo{{1, 0}, Direction::right};

// Clears the tutorial flag before a screen opens, since a pending tutorial blocks hint requests.
// Tests set the number of hints before OpenLevel, so the button shows it from the start.
class HintRequest : public HintTest {
protected:
    void SetUp() override {
        HintTest::SetUp();
        store.SetInt(Setting::HELP_GAME, 0);
    }
    void OpenLevel(std::vector<IndexHelp> solution = {kStepOne, kStepTwo}) {
        OpenWithSolution(kMap, std::move(solution));
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_NE(board->hint, nullptr);
        // Drops the sounds made while opening, so a test compares only those of its own presses.
        TakeSounds();
    }
    bool MarkerShown() { return board->tfEffectHint->ActiveSelf(); }
};

TEST_F(HintRequest, SpendsOneHintAndShowsTheFirstStep) {
    store.SetInt(Setting::HINT, 2);
    OpenLevel();
    EXPECT_EQ(Widget().txtNumberHint->GetText(), "2");
    PressHint();
    EXPECT_EQ(TakeSounds(), Sounds{"button"});
    EXPECT_EQ(Stored(Setting::HINT), 1);
    EXPECT_EQ(Stored(kQuestUseHint), 1);
    EXPECT_EQ(Widget().txtNumberHint->GetText(), "1");
    EXPECT_TRUE(board->isHint);
    EXPECT_EQ(board->cellHelp, At(0, 0));
    EXPECT_EQ(board->dirHelp, Direction::right);
    // indexHelp already points past the step on show, 0 + 1 = 1, while indexCell keeps that step
    // itself.
    EXPECT_EQ(board->indexHelp, 1);
    EXPECT_EQ(board->indexCell, kStepOne);
    ASSERT_TRUE(MarkerShown());
    EXPECT_EQ(board->tfEffectHint->Position(), At(0, 0)->Position());
    EXPECT_FLOAT_EQ(board->tfEffectHint->LocalRotation(), 0.0f);

    // A second press while the hint waits plays the button sound only.
    PressHint();
    EXPECT_EQ(TakeSounds(), Sounds{"button"});
    EXPECT_EQ(Stored(Setting::HINT), 1);
    EXPECT_EQ(Stored(kQuestUseHint), 1);

    SwipeBy(0, 0, Direction::right);
    EXPECT_EQ(board->step, 1);
    EXPECT_FALSE(board->isHint);
    EXPECT_FALSE(MarkerShown());
    // A hinted swipe does not set isStartGame. If it did, the next press would be answered with
    // the restart notice.
    EXPECT_FALSE(board->isStartGame);

    // The last hint: the widget shows the empty icon and hides its badge.
    PressHint();
    EXPECT_EQ(board->cellHelp, At(1, 0));
    EXPECT_EQ(Stored(Setting::HINT), 0);
    EXPECT_FALSE(Widget().objNumberHint->ActiveSelf());
    EXPECT_EQ(Widget().imgIcon->picture, Widget().sNoHint);
}

TEST_F(HintRequest, WhileTheTutorialIsPendingNothingHappens) {
    store.SetInt(Setting::HINT, 3);
    OpenWithSolution(kMap, {kStepOne, kStepTwo}, 0);
    TakeSounds();
    // Set only after the screen is open, so the request has to read the flag from the store at the
    // moment of the press. This refusal is silent: not even the button sounds.
    store.SetInt(Setting::HELP_GAME, 1);
    PressHint();
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Stored(Setting::HINT), 3);
    EXPECT_EQ(Stored(kQuestUseHint), 0);
    EXPECT_FALSE(board->isHint);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(HintRequest, WithNoHintsLeftOnlyTheButtonSounds) {
    OpenLevel();
    EXPECT_FALSE(Widget().objNumberHint->ActiveSelf());
    EXPECT_EQ(Widget().imgIcon->picture, Widget().sNoHint);
    PressHint();
    EXPECT_EQ(TakeSounds(), Sounds{"button"});
    EXPECT_EQ(Stored(Setting::HINT), 0);
    // Stored() gives 0 for a missing key as well, so only HasKey shows that the refused press
    // wrote nothing.
    EXPECT_FALSE(store.HasKey(Setting::HINT));
    EXPECT_FALSE(board->isHint);
    EXPECT_FALSE(MarkerShown());
}

TEST_F(HintRequest, BlankStepsArePassedOver) {
    store.SetInt(Setting::HINT, 5);
    OpenLevel({kBlank, kBlank, kStepTwo, kBlank, kStepOne});
    PressHint();
    EXPECT_EQ(board->cellHelp, At(1, 0));
    // Entries 0 and 1 are blank and entry 2 is shown, so the index moves to 3. The next press
    // skips entry 3, shows entry 4 and moves to 5.
    EXPECT_EQ(board->indexHelp, 3);
    SwipeBy(1, 0, Direction::right);
    PressHint();
    EXPECT_EQ(board->cellHelp, At(0, 0));
    EXPECT_EQ(board->indexHelp, 5);
    // Two steps shown cost two hints, 5 - 2 = 3; the three blanks are free.
    EXPECT_EQ(Stored(Setting::HINT), 3);
}

TEST_F(HintRequest, AnOwnMoveEndsHintsUntilTheLevelIsRestarted) {
    store.SetInt(Setting::HINT, 4);
    OpenLevel();
    SwipeBy(1, 0, Direction::right);
    // A swipe made with no hint waiting marks the level as played by hand, and from then on each
    // press gives only the button sound and the notice.
    ASSERT_TRUE(board->isStartGame);
    TakeSounds();
    for (int press = 0; press < 2; ++press) PressHint();
    EXPECT_EQ(TakeSounds(), (Sounds{"button", "button"}));
    EXPECT_EQ(notices, (std::vector<std::string>{"Please restart the game!", "Please restart the game!"}));
    EXPECT_EQ(Stored(Setting::HINT), 4);
    EXPECT_FALSE(board->isHint);

    OpenLevel();  // a restart loads the screen afresh
    PressHint();
    EXPECT_EQ(board->cellHelp, At(0, 0));
    EXPECT_EQ(Stored(Setting::HINT), 3);
}

// A request that finds no step it can show sounds `noMove`, spends nothing and leaves the board
// taking moves as before.
struct NoStepCase {
    const char* name;
    std::vector<IndexHelp> solution;
    // Number of hints to request and follow before the request under test.
    int hintsTakenFirst;
    // Makes the test output show the case's name instead of the raw bytes of the struct.
    friend void PrintTo(const NoStepCase& c, std::ostream* os) { *os << c.name; }
};

class NoFurtherStep : public HintRequest, public testing::WithParamInterface<NoStepCase> {};

TEST_P(NoFurtherStep, SoundsAndSpendsNothing) {
    store.SetInt(Setting::HINT, 3);
    OpenLevel(GetParam().solution);
    for (int i = 0; i < GetParam().hintsTakenFirst; ++i) {
        PressHint();
        // indexCell holds the step on show, so following it works for whichever solution the case
        // supplies.
        SwipeBy(board->indexCell.index.row, board->indexCell.index.column, board->indexCell.dir);
    }
    // Taken after the hints followed above. In PastTheLastStep these are 3 - 1 = 2 hints, 1 used
    // and index 1, and the index must stay at 1 although the request looks past a trailing blank.
    const int hints = Stored(Setting::HINT), used = Stored(kQuestUseHint), index = board->indexHelp;
    TakeSounds();
    PressHint();
    EXPECT_EQ(TakeSounds(), (Sounds{"button", "noMove"}));
    EXPECT_EQ(Stored(Setting::HINT), hints);
    EXPECT_EQ(Stored(kQuestUseHint), used);
    EXPECT_EQ(board->indexHelp, index);
    EXPECT_EQ(Widget().txtNumberHint->GetText(), std::to_string(hints));
    EXPECT_FALSE(board->isHint);
    EXPECT_FALSE(MarkerShown());

    // Nothing waits for a hinted swipe: the other block can be played.
    const int step = board->step;
    // isActived marks a block already played, so this picks one that is still free. After
    // PastTheLastStep has played (0, 0), that is (1, 0).
    const int r = At(1, 0)->isActived ? 0 : 1;
    SwipeBy(r, 0, Direction::right);
    EXPECT_EQ(board->step, step + 1);
}

// Three cases have no entry left to show; the other three store a step that cannot be shown: row 5
// of a three-row board, an empty cell, and a block the first hint has already moved. The lambda
// puts the case names into the test names in place of numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoFurtherStep,
    testing::Values(NoStepCase{"NoSolution", {}, 0}, NoStepCase{"OnlyBlanks", {kBlank, kBlank}, 0},
                    NoStepCase{"PastTheLastStep", {kStepOne, kBlank}, 1},
                    NoStepCase{"OutsideTheBoard", {IndexHelp{{5, 1}, Direction::right}}, 0},
                    NoStepCase{"NotABlock", {IndexHelp{{2, 2}, Direction::left}}, 0},
                    NoStepCase{"AlreadyPlayed", {kStepOne, kStepOne}, 1}),
    [](const testing::TestParamInfo<NoStepCase>& info) { return info.param.name; });

TEST_F(HintRequest, TheHintedBlockSwipedAnotherWayKeepsTheHint) {
    store.SetInt(Setting::HINT, 1);
    OpenLevel();
    PressHint();
    const auto kinds = Kinds();
    TakeSounds();
    SwipeBy(0, 0, Direction::bottom);
    EXPECT_EQ(TakeSounds(), (Sounds{"tapBlockNormal", "tapUp"}));
    // A waiting hint accepts only its own block in its own direction. The press and the release
    // still sound, but no cell changes and the hint is not used up.
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_TRUE(board->isHint);
    EXPECT_TRUE(MarkerShown());
}

// Undo waits for a pending hint. With every move taken back the board is the level's start again,
// so hints begin again from the first step, after hinted and own moves alike.
TEST_F(HintRequest, UndoWaitsForTheHintAndAFullUndoStartsTheHintsOver) {
    const IndexHelp stepThree{{2, 0}, Direction::right};
    store.SetInt(Setting::HINT, 5);
    store.SetInt(Setting::COIN_CURRENT, 5);
    OpenWithSolution({"1..", "2..", "1.."}, {kStepOne, kStepTwo, stepThree});
    PressHint();
    SwipeBy(0, 0, Direction::right);
    PressHint();
    board->Btn_Undo();  // refused while the hint waits
    EXPECT_EQ(board->step, 1);
    // A refused undo takes neither a move nor a coin.
    EXPECT_EQ(Stored(Setting::COIN_CURRENT), 5);

    SwipeBy(1, 0, Direction::right);
    board->Btn_Undo();
    EXPECT_EQ(board->indexHelp, 2);  // one move is still on the board
    board->Btn_Undo();
    // The first undo takes step from 2 to 1 and leaves indexHelp alone; only the second, which
    // reaches 0, resets it.
    ASSERT_EQ(board->step, 0);
    EXPECT_EQ(board->indexHelp, 0);
    PressHint();
    EXPECT_EQ(board->cellHelp, At(0, 0));
    // Three presses so far, 5 - 3 = 2: undoing moves does not give spent hints back.
    EXPECT_EQ(Stored(Setting::HINT), 2);

    SwipeBy(0, 0, Direction::right);
    SwipeBy(2, 0, Direction::right);  // the player's own move
    ASSERT_TRUE(board->isStartGame);
    board->Btn_Undo();
    // One move is still on the board, so the level still counts as played by hand even though the
    // player's own move is gone.
    EXPECT_TRUE(board->isStartGame);
    board->Btn_Undo();
    EXPECT_FALSE(board->isStartGame);
    PressHint();
    // No restart notice came up, so the full undo did what a restart does for hints.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(board->cellHelp, At(0, 0));
    EXPECT_EQ(Stored(Setting::HINT), 1);
}

TEST_F(HintRequest, AVideoRewardAddsExactlyOneAndShowsTheBadgeAgain) {
    OpenLevel();
    ASSERT_FALSE(Widget().objNumberHint->ActiveSelf());
    // The store has no hint entry yet, so the reward counts up from 0 to 1, and the badge and icon
    // must change without the screen being opened again.
    board->UpdateHintReward();
    EXPECT_EQ(Stored(Setting::HINT), 1);
    EXPECT_TRUE(Widget().objNumberHint->ActiveSelf());
    EXPECT_EQ(Widget().txtNumberHint->GetText(), "1");
    EXPECT_EQ(Widget().imgIcon->picture, Widget().sHint);
}

TEST(DirectionMarkerTurn, TurnTable) {
    // Angles run counter-clockwise from right, the way the marker points at 0 degrees.
    const struct {
        Direction dir;
        float degrees;
    } table[] = {{Direction::left, 180}, {Direction::top, 90}, {Direction::right, 0}, {Direction::bottom, 270}};
    engine::Node marker;
    for (const auto& row : table) {
        DirectionMarker::Turn(marker, row.dir);
        EXPECT_FLOAT_EQ(marker.LocalRotation(), row.degrees) << static_cast<int>(row.dir);
    }
    // 7 is no direction, so the marker must keep its angle. The 270 expected here is left from
    // bottom, the last row of the table, so reordering the rows changes this value.
    DirectionMarker::Turn(marker, static_cast<Direction>(7));
    EXPECT_FLOAT_EQ(marker.LocalRotation(), 270.0f);
}

TEST_F(HintRequest, TheMarkerIsTurnedTowardsTheStep) {
    store.SetInt(Setting::HINT, 1);
    // The step points from (1, 0) at the block in (0, 0). It is shown all the same, since the
    // marker follows the stored step.
    OpenLevel({IndexHelp{{1, 0}, Direction::top}});
    PressHint();
    EXPECT_FLOAT_EQ(board->tfEffectHint->LocalRotation(), 90.0f);
    EXPECT_EQ(board->tfEffectHint->Position(), At(1, 0)->Position());
}

TEST_F(HintRequest, EveryWeighedSwipeFlashesTheArrowForHalfASecond) {
    OpenLevel();
    engine::Node* arrow = board->tfEffectDir;
    ASSERT_FALSE(arrow->ActiveSelf());
    SwipeBy(0, 0, Direction::left);  // illegal, still weighed
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_EQ(arrow->Position(), At(0, 0)->Position());
    EXPECT_FLOAT_EQ(arrow->LocalRotation(), 180.0f);
    EXPECT_TRUE(board->IECo.IsRunning());
    // Counted from the frame of the release: the arrow is still there after 29 more frames and
    // gone after the 30th, which is half a second at 60 frames a second.
    Frames(29);
    EXPECT_TRUE(arrow->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(board->IECo.IsRunning());

    // A second swipe within the half second: the first flash hides the arrow when it ends.
    SwipeBy(0, 0, Direction::right);
    // These 8 frames and the 2 of the next swipe make 10. Another 19 reach frame 29 of the first
    // flash, and one more ends it and hides the arrow.
    Frames(8);
    SwipeBy(1, 0, Direction::right);  // ten frames after the first
    EXPECT_EQ(arrow->Position(), At(1, 0)->Position());
    Frames(19);
    EXPECT_TRUE(arrow->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(arrow->ActiveSelf());
    // IECo now follows the second flash, which began ten frames later and so runs ten frames
    // longer, although its arrow is already hidden.
    EXPECT_TRUE(board->IECo.IsRunning());
    Frames(10);
    EXPECT_FALSE(board->IECo.IsRunning());
}

}  // namespace
