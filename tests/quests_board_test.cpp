// The quest board: first visit, the six-hour renewal anchored to the visit, the milestones, the
// countdown, the badge and the pack quest.
#include "tests/quests_fixture.h"

#include <limits>
#include <tuple>

namespace queststest {
namespace {

class BoardTest : public QuestsTest {
protected:
    BoardTest() { MakeAds(); }
    // Progress of one period: claimed flags and counters of every kind.
    void PlayedPeriod() {
        for (TypeQuest type : QuestController::Kinds()) store.SetInt(Setting::COMPLETE_QUEST + TypeQuestName(type), 1);
        store.SetInt("QUESTLEVEL", 7);
        store.SetInt("QUESTUseUndo", 4);
        store.SetInt("QUESTUseHint", 2);
    }
    std::string Countdown() const { return board->txtTimeRequest->GetText(); }
};

TEST_F(BoardTest, FirstVisitStampsThePeriodComputesTheMilestoneAndResetsNothing) {
    PlayedPeriod();
    store.SetInt(Setting::LEVEL_CURRENT, 12);
    Visit();
    EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), kNow.Format());
    EXPECT_EQ(Int(Setting::LEVEL_STARTQUEST), 20);
    EXPECT_EQ(Int(Setting::PACK_STARTQUEST), 0);
    EXPECT_EQ(board->levelCurrentQuest, 20);
    EXPECT_EQ(Int("QUESTUseUndo"), 4) << "no reset on the first visit";
    EXPECT_EQ(Int("COMPLETE_QUESTUseUndo"), 1);
    EXPECT_EQ(Countdown(), "Reset in 06:00:00");
    Frames(60);
    EXPECT_EQ(Countdown(), "Reset in 05:59:59");
}

struct RenewalCase {
    double secondsAgo;  // since the stamp; negative: the stamp lies ahead (clock set back)
    bool renews;
    const char* countdown;
};

TEST_F(BoardTest, TheBoardRenewsAtTheFirstVisitSixHoursAfterItsStamp) {
    const RenewalCase cases[] = {
        {21599, false, "Reset in 00:00:01"},          // 5 h 59 min 59 s
        {21599.999, false, "Reset in 00:00:00"},     // whole seconds count
        {21600, true, "Reset in 06:00:00"},          // 6 h 0 min 0 s
        {400 * 86400.0, true, "Reset in 06:00:00"},  // clock far ahead
        {-20 * 3600.0, false, "Reset in 02:00:00"},  // clock set back: 26 h left, the hours wrap
    };
    for (const RenewalCase& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        store = engine::MemoryStore();
        clock->Set(kNow);
        PlayedPeriod();
        store.SetInt(Setting::LEVEL_CURRENT, 25);
        store.SetInt(Setting::LEVEL_STARTQUEST, 10);
        StampQuest(c.secondsAgo);
        const std::string stamp = store.GetString(Setting::TIME_QUEST, "");
        Visit();
        EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), c.renews ? clock->Now().Format() : stamp);
        EXPECT_EQ(Int("COMPLETE_QUESTShareFace"), c.renews ? 0 : 1);
        EXPECT_EQ(Int("COMPLETE_QUESTQuest_3"), c.renews ? 0 : 1);
        EXPECT_EQ(Int("QUESTLEVEL"), c.renews ? 0 : 7);
        EXPECT_EQ(Int("QUESTUseUndo"), c.renews ? 0 : 4);
        EXPECT_EQ(Int("QUESTUseHint"), c.renews ? 0 : 2);
        EXPECT_EQ(Int(Setting::LEVEL_STARTQUEST), c.renews ? 30 : 10);
        EXPECT_EQ(board->levelCurrentQuest, c.renews ? 30 : 25);
        EXPECT_EQ(Countdown(), c.countdown);
    }
}

TEST_F(BoardTest, ARenewalIsAnchoredToTheVisitThatNoticesIt) {
    Visit();
    const engine::DateTime firstStamp = clock->Now();
    // The period ended long ago when the player comes back: the new one starts at this visit.
    Revisit(21600 + 5000);
    EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), clock->Now().Format());
    EXPECT_GT(clock->Now() - firstStamp, engine::TimeSpan::FromSeconds(21600));
    EXPECT_EQ(Countdown(), "Reset in 06:00:00");
    Revisit(21599);
    EXPECT_EQ(Countdown(), "Reset in 00:00:01");
}

// A stamp that does not read back as a date-time (a damaged or hand-edited save) ends the period:
// the board renews at once and writes a stamp that reads back.
TEST_F(BoardTest, AnUnreadableStampRenewsTheBoardAndIsReplaced) {
    for (const char* stamp : {"yesterday", "2026-02-30T10:00:00", "2026-03-14T09:00", "2026-03-14 09:00:00", " "}) {
        SCOPED_TRACE(stamp);
        store = engine::MemoryStore();
        PlayedPeriod();
        store.SetString(Setting::TIME_QUEST, stamp);
        Visit();
        EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), clock->Now().Format());
        EXPECT_EQ(Int("QUESTUseUndo"), 0);
        EXPECT_EQ(Countdown(), "Reset in 06:00:00");
    }
}

// The clock set back a day right after a renewal holds the board (the stamp lies ahead); moved on to
// six hours past the stamp it renews again, and a jump of a day from there renews once more.
TEST_F(BoardTest, AClockSetBackHoldsTheBoardUntilSixHoursPastItsStamp) {
    Visit();
    const std::string stamp = store.GetString(Setting::TIME_QUEST, "");
    PlayedPeriod();
    Revisit(-86400);
    EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), stamp);
    EXPECT_EQ(Int("QUESTUseUndo"), 4);
    EXPECT_EQ(Countdown(), "Reset in 06:00:00") << "30 h left: the hours wrap";
    Revisit(86400 + 21599);
    EXPECT_EQ(Int("QUESTUseUndo"), 4);
    Revisit(1);
    EXPECT_EQ(Int("QUESTUseUndo"), 0);
    const std::string renewed = store.GetString(Setting::TIME_QUEST, "");
    EXPECT_NE(renewed, stamp);
    PlayedPeriod();
    Revisit(86400);
    EXPECT_EQ(Int("QUESTUseUndo"), 0);
    EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), clock->Now().Format());
}

TEST_F(BoardTest, MilestonesAreLevelsTenTwentyThirtyFortyOfThePackOrTenOfTheNext) {
    const std::pair<int, int> examples[] = {{0, 10}, {9, 10}, {10, 20}, {39, 40}, {40, 58}, {50, 58}, {95, 106}};
    for (const auto& [levelCurrent, milestone] : examples) {
        SCOPED_TRACE(levelCurrent);
        store = engine::MemoryStore();
        store.SetInt(Setting::LEVEL_CURRENT, levelCurrent);
        Visit();
        EXPECT_EQ(Int(Setting::LEVEL_STARTQUEST), milestone);
        EXPECT_EQ(Int(Setting::PACK_STARTQUEST), levelCurrent / 48);
        EXPECT_EQ(Row(TypeQuest::Quest_2).levelComplete, milestone);
    }
    EXPECT_EQ(Info(TypeQuest::Quest_2), "Moss Terrace\nLevel - 10") << "106 is level 10 of the third pack";
    EXPECT_EQ(Info(TypeQuest::Quest_3), "Complete all levels in\nCinder Field") << "95 is in the second pack";
    // Level 40 of the first pack: the goal is level 10 of the second, the pack quest stays on the first.
    store = engine::MemoryStore();
    store.SetInt(Setting::LEVEL_CURRENT, 40);
    Visit();
    EXPECT_EQ(Info(TypeQuest::Quest_2), "Cinder Field\nLevel - 10");
    EXPECT_EQ(Int(Setting::PACK_STARTQUEST), 0);
    EXPECT_EQ(Info(TypeQuest::Quest_3), "Complete all levels in\nPale Harbor");
}

TEST_F(BoardTest, WithinAPeriodTheMilestonesStayWhereTheRenewalPutThem) {
    store.SetInt(Setting::LEVEL_CURRENT, 5);
    Visit();
    store.SetInt(Setting::LEVEL_CURRENT, 52);  // played on into the next pack
    Revisit(3600);
    EXPECT_EQ(Int(Setting::LEVEL_STARTQUEST), 10);
    EXPECT_EQ(board->packCurrentQuest, 0);
    EXPECT_EQ(board->levelCurrentQuest, 52);
    EXPECT_EQ(State(Row(TypeQuest::Quest_2)), "claim");
    EXPECT_EQ(State(Row(TypeQuest::Quest_3)), "claim") << "pack 0 is cleared";
}

TEST_F(BoardTest, CountdownEndsOnZeroAndTheTextStays) {
    StampQuest(21600 - 2.5);
    Visit();
    EXPECT_EQ(Countdown(), "Reset in 00:00:02");
    Frames(59);
    EXPECT_EQ(Countdown(), "Reset in 00:00:02");
    Frames(1);
    EXPECT_EQ(Countdown(), "Reset in 00:00:01");
    Frames(60);
    EXPECT_EQ(Countdown(), "Reset in 00:00:00");
    board->txtTimeRequest->SetText("mark");
    Frames(600);
    EXPECT_EQ(Countdown(), "mark") << "the routine has ended";
    // Reaching zero renews nothing by itself; the next visit does.
    EXPECT_EQ(store.GetString(Setting::TIME_QUEST, ""), kNow.Format());
}

TEST(QuestCountdownText, ComponentsOfTheSpanTwoDigitsEachFractionsDropped) {
    const std::pair<float, const char*> cases[] = {{21600, "Reset in 06:00:00"}, {21599.9f, "Reset in 05:59:59"},
                                                   {0.5f, "Reset in 00:00:00"},  {3661, "Reset in 01:01:01"},
                                                   {90000, "Reset in 01:00:00"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(QuestController::TimeRequestText(t), text) << t;
}

TEST_F(BoardTest, BadgeShowsWhileARowCanBeClaimedAndHidesWhenNoneIsLeft) {
    store.SetInt("QUESTLEVEL", 5);
    store.SetInt("QUESTUseHint", 9);
    store.SetInt(Setting::LEVEL_STARTQUEST, 10);
    StampQuest(60);
    Visit();
    ASSERT_NE(board->objWarning, nullptr);
    EXPECT_TRUE(board->objWarning->ActiveSelf());
    Row(TypeQuest::Quest_1).objBtnClaim->Click();
    EXPECT_TRUE(board->objWarning->ActiveSelf()) << "the hint quest is still claimable";
    Row(TypeQuest::UseHint).objBtnClaim->Click();
    EXPECT_FALSE(board->objWarning->ActiveSelf());

    Revisit(60);
    EXPECT_FALSE(board->objWarning->ActiveSelf()) << "everything claimable was claimed";
}

TEST_F(BoardTest, VideoRowIsHiddenWithNoVideoAndTheRowsCloseUp) {
    ads->ShowRewardVideo();  // someone else's video: none is ready for the board
    Visit();
    EXPECT_FALSE(Row(TypeQuest::WatchVideo).ActiveSelf());
    std::vector<float> ys;
    for (const Quest* q : board->quests)
        if (q->ActiveSelf()) ys.push_back(q->anchoredPosition.y);
    ASSERT_EQ(ys.size(), 6u);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i - 1] - ys[i], ys[0] - ys[1], 1e-3) << i;
    EXPECT_FLOAT_EQ(Row(TypeQuest::ShareFace).anchoredPosition.y, ys.back());
}

TEST_F(BoardTest, APackIsClearedWhenEveryOneOfItsLevelsIsCompleted) {
    const std::tuple<int, int, bool> cases[] = {
        {0, 47, false}, {0, 48, true}, {1, 95, false}, {1, 96, true}, {1, 383, true},
        {7, 382, false}, {7, 383, true},  // the last pack holds 47 levels
        {8, 383, false}, {-1, 10, false},  // no levels: never
    };
    for (const auto& [pack, levelCurrent, cleared] : cases)
        EXPECT_EQ(Quest::IsPackCleared(pack, levelCurrent), cleared) << pack << " at " << levelCurrent;
}

// A frontier at the integer limit (a damaged or edited save): goals and bars stay in range.
TEST_F(BoardTest, AFrontierNearTheIntegerLimitKeepsGoalsAndBarsInRange) {
    const int limit = std::numeric_limits<int>::max();  // level 31 of pack 44739242
    const std::tuple<int, int, const char*> cases[] = {
        {limit - 17, limit - 11, "process"},  // level 20 of the pack still fits
        {limit - 1, limit, "process"},        // level 40 would not: the goal stays at the limit
        {limit, limit, "claim"},
    };
    for (const auto& [levelCurrent, milestone, levelQuest] : cases) {
        SCOPED_TRACE(levelCurrent);
        store = engine::MemoryStore();
        store.SetInt(Setting::LEVEL_CURRENT, levelCurrent);
        Visit();
        EXPECT_EQ(Int(Setting::LEVEL_STARTQUEST), milestone);
        EXPECT_EQ(Int(Setting::PACK_STARTQUEST), 44739242);
        EXPECT_EQ(State(Row(TypeQuest::Quest_2)), levelQuest);
        const float bar = Row(TypeQuest::Quest_2).imgProgress->fillAmount;
        EXPECT_TRUE(bar >= 0 && bar <= 1) << bar;
        EXPECT_EQ(State(Row(TypeQuest::Quest_3)), "process") << "a pack past the last level is never cleared";
        EXPECT_FLOAT_EQ(Row(TypeQuest::Quest_3).imgProgress->fillAmount, 0);
    }
}

TEST_F(BoardTest, ClearingThePackOfTheRenewalPaysFiveHints) {
    store.SetInt(Setting::LEVEL_CURRENT, 40);
    store.SetInt(Setting::HINT, 2);
    Visit();
    EXPECT_EQ(State(Row(TypeQuest::Quest_3)), "process");
    store.SetInt(Setting::LEVEL_CURRENT, 48);
    Revisit(60);
    Quest& pack = Row(TypeQuest::Quest_3);
    ASSERT_EQ(State(pack), "claim");
    EXPECT_TRUE(board->objWarning->ActiveSelf());
    pack.objBtnClaim->Click();
    EXPECT_EQ(Int(Setting::HINT), 7);
    EXPECT_EQ(Int("COMPLETE_QUESTQuest_3"), 1);
    EXPECT_EQ(State(pack), "claimed");
}

}  // namespace
}  // namespace queststest
