// The rate popup (once a run from the fifth solved level) and the exit popup, with the click lock.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace {

using playtest::PlayTest;

// The solve adds one to TIME_COMPLETE and the end-of-level routine reads IS_RATE, so a test sets
// both before calling SolveOne.
class RatePopup : public PlayTest {
protected:
    // Solves a one-move level and runs up to the moment the end-of-level routine decides.
    void SolveOne() {
        OpenMap({"1."}, 2);
        SwipeRight(0, 0);
        // 45 frames are the piece's 0.25 s plus a 0.5 s wait, and 60 more are the 1 s before a
        // popup is chosen. The popup is active on return but has not started growing.
        Frames(45 + 60);
    }
};

TEST_F(RatePopup, OfferedOnTheFifthSolvedLevelOfARunOnly) {
    struct Case {
        bool isRate;
        int solvedBefore;
        bool rate;
    } cases[] = {{true, 3, false}, {true, 4, true}, {false, 4, false}, {false, 10, false}};
    for (const Case& c : cases) {
        Setting::IS_RATE = c.isRate;
        Setting::TIME_COMPLETE = c.solvedBefore;
        SolveOne();
        EXPECT_EQ(Count(TakeSounds(), "showpopup"), 0);  // the rate popup comes in silently
        EXPECT_EQ(board->rtPopupRate->ActiveSelf(), c.rate) << c.solvedBefore;
        EXPECT_EQ(board->rtPopupComplete->ActiveSelf(), !c.rate) << c.solvedBefore;
        // The offer uses up the flag; a solve that comes too early leaves it set for a later
        // level.
        EXPECT_EQ(Setting::IS_RATE, c.isRate && !c.rate);
    }
}

TEST_F(RatePopup, AcceptingRatesThenTheCompletionPopupFollows) {
    Setting::IS_RATE = true;
    Setting::TIME_COMPLETE = 4;
    SolveOne();
    TakeSounds();
    // Growing takes 30 frames, and popupShow changes only in the last of them.
    Frames(29);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    Frames(1);
    EXPECT_EQ(board->popupShow, PopupShow::popup_rate);
    EXPECT_EQ(board->rtPopupRate->LocalScale().x, 1.0f);
    Press("BtnYes");
    Press("BtnYes");  // dropped by the click lock
    EXPECT_EQ(Count(TakeSounds(), "button"), 1);
    EXPECT_EQ(store.GetInt(Setting::KEY_RATE_APP, 0), 1);
    Frames(30);
    EXPECT_FALSE(board->rtPopupRate->ActiveSelf());
    EXPECT_EQ(Rect(board->rtPopupRate)->anchoredPosition.y, -1280.0f);
    EXPECT_TRUE(board->rtPopupComplete->ActiveSelf());
    EXPECT_EQ(board->popupShow, PopupShow::popup_rate);  // until the completion popup has arrived
    Frames(30);
    EXPECT_EQ(board->popupShow, PopupShow::popup_complete);
}

TEST_F(RatePopup, TheBackKeyDeclines) {
    Setting::IS_RATE = true;
    Setting::TIME_COMPLETE = 4;
    SolveOne();
    Frames(30);
    // Back plays one frame itself, in which the key is handled. The 60 frames after it are 30 for
    // the rate popup to go and 30 for the completion popup to arrive.
    Back();
    EXPECT_EQ(store.GetInt(Setting::KEY_RATE_APP, 0), 0);
    Frames(59);
    EXPECT_EQ(board->popupShow, PopupShow::popup_rate);
    Frames(1);
    EXPECT_EQ(board->popupShow, PopupShow::popup_complete);
}

TEST_F(PlayTest, ExitPopupOpensAndClosesByBackKeyAfterItsAnimations) {
    OpenMap({"1."}, 2);
    TakeSounds();
    Back();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"showpopup"}));
    EXPECT_TRUE(board->rtExit->ActiveSelf());
    EXPECT_TRUE(board->objPanelPopup->ActiveSelf());
    Back();  // still growing: the click lock holds
    EXPECT_TRUE(TakeSounds().empty());
    // The second Back already used one frame of the growth, so 1 + 28 + 1 makes its 30.
    Frames(28);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    Frames(1);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
    EXPECT_EQ(board->rtExit->LocalScale().x, 1.0f);
    Back();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"button"}));
    Frames(29);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
    Frames(1);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    EXPECT_FALSE(board->rtExit->ActiveSelf());
    EXPECT_FALSE(board->objPanelPopup->ActiveSelf());
}

TEST_F(PlayTest, ExitPopupCancelTwiceHidesOnceAndConfirmLeaves) {
    OpenMap({"1."}, 2);
    Press("ShowExit");
    Frames(30);
    TakeSounds();
    Press("Btn_No_Exit");
    Press("Btn_No_Exit");
    EXPECT_EQ(Count(TakeSounds(), "button"), 1);
    Frames(30);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    // Opening again also shows that the click lock is released once the popup has gone.
    Press("ShowExit");
    Frames(30);
    calls.clear();
    Press("Btn_Yes_Exit");
    EXPECT_EQ(calls, (std::vector<std::string>{"scene LEVEL", "interstitial"}));
}

TEST_F(PlayTest, DuringTheTutorialTheBackKeyDoesNothing) {
    // Overrides the 0 set by the fixture's SetUp.
    store.SetInt(Setting::HELP_GAME, 1);
    OpenMap({"1."}, 0);
    for (PopupShow state : {PopupShow::none, PopupShow::popup_pause, PopupShow::popup_complete, PopupShow::popup_rate}) {
        // The state is forced without opening a popup, so each one the key could act on is tried.
        board->popupShow = state;
        calls.clear();
        Back();
        // Long enough for a 30-frame popup animation to end, so a late change of popupShow would
        // show too.
        Frames(30);
        EXPECT_FALSE(board->rtExit->ActiveSelf());
        EXPECT_FALSE(board->rtPopupComplete->ActiveSelf());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(board->popupShow, state);
    }
}

}  // namespace
