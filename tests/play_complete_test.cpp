// The end of a level: timing, bounce, progress, the completion popup's texts and the way on.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace {

using playtest::PlayTest;

// The screen foresaw, when it was built, the popup's texts as the win filled them in and the next
// level's title (the page renders their words ahead).
void ExpectForeseen(const GamePlayController& board, const engine::App& app, const std::string& nextTitle,
                    const std::string& nextPack) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(board.txtTitleComplete->Foreseen(), Texts{board.txtTitleComplete->GetText()});
    EXPECT_EQ(board.txtDiscription->Foreseen(), Texts{board.txtDiscription->GetText()});
    EXPECT_EQ(app.FindNodeAs<engine::Text>("txtLevel")->Foreseen(), Texts{nextTitle});
    EXPECT_EQ(app.FindNodeAs<engine::Text>("txtNamePack")->Foreseen(), Texts{nextPack});
}

TEST(PercentComplete, FrontierAndReplays) {
    struct Case {
        int numberLevel, levelCurrent;
        const char* shown;
    } cases[] = {
        {0, 1, "2.08"},     // the first level, just solved
        {47, 48, "100.00"}, // the last of a pack, just solved
        {10, 60, "100"},    // a replay in a finished pack
        {50, 60, "25.00"},  // a replay in the frontier's pack
        {59, 60, "25.00"},  // the level just below the frontier counts as the frontier
        {100, 60, "10.42"}, // ahead of the frontier: its own place in the pack
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePlayController::PercentComplete(c.numberLevel, c.levelCurrent), c.shown)
            << c.numberLevel << " at " << c.levelCurrent;
}

TEST_F(PlayTest, SolvingWaitsForThePiecesThenBouncesStoresAndShowsThePopup) {
    OpenMap({"1.", "1."}, 0);
    SwipeRight(0, 0);
    SwipeRight(1, 0);
    ASSERT_EQ(calls, (std::vector<std::string>{"win 1"}));
    // The solve is stored with the winning move.
    EXPECT_EQ(store.GetInt(Setting::LEVEL_CURRENT, 0), 1);
    EXPECT_EQ(store.GetInt(Setting::QUEST + Setting::LEVEL, 0), 1);
    EXPECT_EQ(Setting::TIME_COMPLETE, 1);
    TakeSounds();
    // Both moves are 0.25 s of animation: 0.25 + 0.5 s.
    Frames(44);
    EXPECT_EQ(Count(TakeSounds(), "iceJump"), 0);
    Frames(1);
    EXPECT_EQ(Count(TakeSounds(), "iceJump"), 1);
    ASSERT_EQ(bounces.size(), 2u);
    EXPECT_EQ(bounces[0].first, At(1, 1));  // from the last row up
    EXPECT_EQ(bounces[1].first, At(0, 1));
    for (const auto& [c, delay] : bounces) {
        EXPECT_GE(delay, 0.0f);
        EXPECT_LE(delay, 0.5f);
    }
    Frames(59);
    EXPECT_EQ(Count(TakeSounds(), "complete"), 0);
    EXPECT_FALSE(board->rtPopupComplete->ActiveSelf());
    Frames(1);
    EXPECT_EQ(Count(TakeSounds(), "complete"), 1);
    EXPECT_TRUE(board->rtPopupComplete->ActiveSelf());
    EXPECT_TRUE(board->objPanelPopup->ActiveSelf());
    EXPECT_EQ(board->txtTitleComplete->GetText(), "Pack 1 - 1");
    EXPECT_EQ(board->txtDiscription->GetText(), "<color=while>2.08%</color> proceeded to complete this pack.");
    ExpectForeseen(*board, *app, "Level 2", "Pack 1");
    Frames(29);
    EXPECT_EQ(board->popupShow, PopupShow::none);
    Frames(1);
    EXPECT_EQ(board->popupShow, PopupShow::popup_complete);
    EXPECT_EQ(Rect(board->rtPopupComplete)->anchoredPosition.y, 0.0f);
}

TEST_F(PlayTest, ReplayingAnEarlierLevelKeepsTheFrontierAndTheQuestCounter) {
    store.SetInt(Setting::LEVEL_CURRENT, 60);
    store.SetInt(Setting::QUEST + Setting::LEVEL, 7);
    services.namePack = [](int pack) { return "Pack#" + std::to_string(pack); };
    OpenMap({"1."}, 50);
    SwipeRight(0, 0);
    Frames(45 + 60);
    EXPECT_EQ(store.GetInt(Setting::LEVEL_CURRENT, 0), 60);
    EXPECT_EQ(store.GetInt(Setting::QUEST + Setting::LEVEL, 0), 7);
    EXPECT_EQ(Setting::TIME_COMPLETE, 1);
    EXPECT_EQ(board->txtTitleComplete->GetText(), "Pack#1 - 3");
    EXPECT_EQ(board->txtDiscription->GetText(), "<color=while>25.00%</color> proceeded to complete this pack.");
    ExpectForeseen(*board, *app, "Level 4", "Pack#1");
}

TEST_F(PlayTest, ABoardWithoutIceKeepsTheSameTiming) {
    OpenMap({"S."}, 3);
    SwipeRight(0, 0);
    Frames(45 + 60);
    EXPECT_TRUE(bounces.empty());
    EXPECT_TRUE(board->rtPopupComplete->ActiveSelf());
    EXPECT_EQ(store.GetInt(Setting::LEVEL_CURRENT, 0), 4);
}

TEST_F(PlayTest, NextAndPreviousStayWithinOneTo382) {
    struct Case {
        int from;
        const char* button;
        int to;
        bool ad;
    } cases[] = {
        {382, "NextLevel", 382, true}, {47, "NextLevel", 48, true},     {0, "PreViewLevel", 1, false},
        {1, "PreViewLevel", 1, false}, {10, "PreViewLevel", 9, false},
    };
    for (const Case& c : cases) {
        OpenMap({"1."}, c.from);
        SwipeRight(0, 0);
        Frames(45 + 60 + 30);
        calls.clear();
        TakeSounds();
        Press(c.button);
        EXPECT_EQ(Setting::LEVEL_SELECTED, c.to) << c.button << " from " << c.from;
        EXPECT_EQ(Count(TakeSounds(), "button"), 1);
        std::vector<std::string> expected{"scene GamePlay"};
        if (c.ad) expected.push_back("interstitial");
        EXPECT_EQ(calls, expected) << c.button << " from " << c.from;
        Frames(1);
        EXPECT_EQ(GamePlayController::gamePlayController->numberLevel, c.to);
    }
}

TEST_F(PlayTest, BackToLevelSelectFromThePopupAndByTheBackKey) {
    OpenMap({"1."}, 5);
    SwipeRight(0, 0);
    Frames(45 + 60 + 30);
    ASSERT_EQ(board->popupShow, PopupShow::popup_complete);
    calls.clear();
    Back();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene LEVEL", "interstitial"}));
    Frames(1);
    EXPECT_EQ(app->ActiveScene(), Setting::SCENE_LEVEL);
}

// Leaving or restarting in the end-of-level wait keeps the solve, and "Complete" is logged once.
TEST_F(PlayTest, TheSolveCountsWhateverIsPressedInTheEndWait) {
    struct Case {
        const char* name;
        bool exitOpenFirst;  // the exit popup, opened just before the winning move, confirmed
        const char* scene;
    } cases[] = {{"restart", false, "scene GamePlay"}, {"exit", true, "scene LEVEL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetInt(Setting::LEVEL_CURRENT, 2);
        OpenMap({"1.", "1."}, 2);
        calls.clear();
        SwipeRight(0, 0);
        if (c.exitOpenFirst) board->ShowExit();  // the board still takes moves while it grows
        Frames(1);
        SwipeRight(1, 0);
        Frames(c.exitOpenFirst ? 36 : 6);
        if (c.exitOpenFirst) {
            Press("Btn_Yes_Exit");
        } else {
            Press("Btn_Restart");
        }
        Frames(200);
        EXPECT_EQ(store.GetInt(Setting::LEVEL_CURRENT, 0), 3);
        EXPECT_EQ(store.GetInt(Setting::QUEST + Setting::LEVEL, 0), 1);
        EXPECT_EQ(Count(calls, "win 3"), 1);
        EXPECT_EQ(Count(calls, c.scene), 1);
        store.SetInt(Setting::QUEST + Setting::LEVEL, 0);
    }
}

// Once solved, the board takes no undo, hint or exit popup; only leaving ends the completion popup.
TEST_F(PlayTest, ASolvedBoardTakesNothingMore) {
    store.SetInt(Setting::COIN_CURRENT, 5);
    store.SetInt(Setting::HINT, 5);
    OpenMap({"1.", "1."}, 4);
    SwipeRight(0, 0);
    SwipeRight(1, 0);
    EXPECT_FLOAT_EQ(board->imgUndo->color.a, 0.5f);
    for (int frame = 0; frame < 45 + 60 + 30; frame += 15) {
        TakeSounds();
        board->Btn_Undo();
        board->Btn_Hint();
        Back();
        const auto sounds = TakeSounds();
        for (const char* press : {"undo", "button", "showpopup"}) EXPECT_EQ(Count(sounds, press), 0) << frame;
        EXPECT_EQ(board->stack.size(), 2u);
        EXPECT_EQ(store.GetInt(Setting::COIN_CURRENT, 0), 5);
        EXPECT_EQ(store.GetInt(Setting::HINT, 0), 5);
        EXPECT_FALSE(board->isHint);
        EXPECT_FALSE(board->rtExit->ActiveSelf()) << frame;
        Frames(14);
    }
    ASSERT_EQ(board->popupShow, PopupShow::popup_complete);
    board->HideExit();
    Frames(40);
    EXPECT_EQ(board->popupShow, PopupShow::popup_complete);
    EXPECT_TRUE(board->rtPopupComplete->ActiveSelf());
}

// An exit popup still up when the level ends gives way to the completion popup, even when its
// cancel button was pressed just before (its click lock would have dropped the popup).
TEST_F(PlayTest, AnExitPopupUpAtTheEndGivesWayToTheCompletionPopup) {
    for (int cancelAt : {-1, 103}) {
        SCOPED_TRACE(cancelAt);
        OpenMap({"1.", "1."}, 6);
        SwipeRight(0, 0);
        board->ShowExit();
        Frames(1);
        SwipeRight(1, 0);  // the end wait is 0.25 + 0.5 + 1 s: 105 frames
        for (int frame = 1; frame <= 105 + 30 + 40; ++frame) {
            if (frame == cancelAt) board->Btn_No_Exit();
            Frames(1);
        }
        EXPECT_FALSE(board->rtExit->ActiveSelf());
        EXPECT_TRUE(board->rtPopupComplete->ActiveSelf());
        EXPECT_TRUE(board->objPanelPopup->ActiveSelf());
        EXPECT_EQ(board->popupShow, PopupShow::popup_complete);
        Back();
        EXPECT_EQ(Count(calls, "scene LEVEL"), 1);
        calls.clear();
        Frames(1);
    }
}

}  // namespace
