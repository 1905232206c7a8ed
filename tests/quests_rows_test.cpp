// Quest rows: titles, progress lines, the three button states, claiming, the video and share kinds.
#include "tests/quests_fixture.h"

#include <algorithm>

#include "services/AdFullScreen.h"
#include "services/AdNetwork.h"

namespace queststest {
namespace {

// Checks quest rows from the saved values to the paid reward. Tests put values in the store first,
// open the screen with Visit, then tap a row's claim button and step frames. Results are read back
// from the row, the store and the recorded calls, so a payment that shows but is not saved, or is
// made twice, is caught. The constructor sets up the ads and a recent quest stamp before any
// visit, because a renewal would wipe the progress a test has stored.
class RowsTest : public QuestsTest {
protected:
    RowsTest() {
        MakeAds();
        StampQuest(60);  // within the period: nothing is renewed
    }
    void CloseVideoEarly() {
        // With no cover on the screen there is nothing to click, and only the frame passes.
        if (AdFullScreen* c = ads->Network()->ShownCover()) c->CloseButton()->Click();
        Frames(1);
    }
    // Counts log entries equal to the whole string, so for "reward" only "effect reward 1"
    // matches.
    int Effects(const std::string& clip) const {
        return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(), "effect " + clip + " 1"));
    }
    static constexpr int kWatch = 301;  // a whole video, to its reward and close
};

// One line of the table: the values stored before the visit, then the texts and button state
// expected from them.
struct RowCase {
    TypeQuest type;
    std::vector<std::pair<std::string, int>> stored;
    const char* title;
    const char* info;
    const char* state;
};

TEST_F(RowsTest, RowsDrawTitleProgressAndTheirOneButtonState) {
    // The pairs sit on both sides of each limit: "level_current" 20 against a start level of 20
    // can be claimed, 19 cannot. Progress past the goal is drawn capped, so a stored 7 of 5 reads
    // "5/5" and 6 hints also read "5/5".
    const RowCase cases[] = {
        {TypeQuest::Quest_1, {{"QUESTLEVEL", 7}}, "CLEAR LEVEL", "Complete level: 5/5", "claim"},
        {TypeQuest::Quest_1, {{"QUESTLEVEL", 4}}, "CLEAR LEVEL", "Complete level: 4/5", "process"},
        {TypeQuest::Quest_2, {{"level_current", 20}, {"LEVEL_STARTQUEST", 20}}, "CLEAR LEVEL", "Pale Harbor\nLevel - 20", "claim"},
        {TypeQuest::Quest_2, {{"level_current", 19}, {"LEVEL_STARTQUEST", 20}}, "CLEAR LEVEL", "Pale Harbor\nLevel - 20", "process"},
        {TypeQuest::Quest_3, {{"PACK_STARTQUEST", 1}, {"level_current", 96}}, "CLEAR PACK", "Complete all levels in\nCinder Field", "claim"},
        {TypeQuest::UseUndo, {{"QUESTUseUndo", 3}}, "USE UNDO", "Used 3/10", "process"},
        {TypeQuest::UseUndo, {{"QUESTUseUndo", 10}}, "USE UNDO", "Used 10/10", "claim"},
        {TypeQuest::UseHint, {{"QUESTUseHint", 6}}, "USE HINT", "Used 5/5", "claim"},
        {TypeQuest::WatchVideo, {}, "WATCH VIDEO", "Watch a video to earn rewards", "claim"},
        {TypeQuest::ShareFace, {}, "SHARE GAME", "Share the game to earn rewards", "claim"},
        // A claimed flag wins over any progress.
        {TypeQuest::UseUndo, {{"QUESTUseUndo", 0}, {"COMPLETE_QUESTUseUndo", 1}}, "USE UNDO", "Used 0/10", "claimed"},
        {TypeQuest::Quest_1, {{"QUESTLEVEL", 9}, {"COMPLETE_QUESTQuest_1", 1}}, "CLEAR LEVEL", "Complete level: 5/5", "claimed"},
        {TypeQuest::ShareFace, {{"COMPLETE_QUESTShareFace", 1}}, "SHARE GAME", "Share the game to earn rewards", "claimed"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(TypeQuestName(c.type) + " " + c.info + " " + c.state);
        // Drops the previous case's values, above all its COMPLETE_ flags, which would turn later
        // rows of the same type to "claimed". The constructor's stamp goes with them, so it has to
        // be set again.
        store = engine::MemoryStore();
        StampQuest(60);
        for (const auto& [key, value] : c.stored) store.SetInt(key, value);
        Visit();
        const Quest& row = Row(c.type);
        EXPECT_EQ(row.txtTitle->GetText(), c.title);
        EXPECT_EQ(row.txtInfo->GetText(), c.info);
        EXPECT_EQ(State(row), c.state);
        // The same text must also be reachable by its node name, which carries the quest type.
        EXPECT_EQ(app.FindNodeAs<engine::Text>("txtInfo:" + TypeQuestName(c.type))->GetText(), c.info);
    }
}

TEST_F(RowsTest, RewardsShowTheirIconAndAmount) {
    Visit();
    const std::tuple<TypeQuest, const char*, const char*> rewards[] = {
        {TypeQuest::Quest_1, "reward_coin", "5"}, {TypeQuest::Quest_2, "reward_coin", "10"},
        {TypeQuest::Quest_3, "reward_hint", "5"}, {TypeQuest::UseUndo, "reward_hint", "1"},
        {TypeQuest::UseHint, "reward_coin", "10"}, {TypeQuest::WatchVideo, "reward_coin", "10"},
        {TypeQuest::ShareFace, "reward_coin", "10"},
    };
    // The type is added to each message because the loop has no trace to tell the rows apart.
    for (const auto& [type, icon, amount] : rewards) {
        EXPECT_EQ(Row(type).imgIcon->picture, icon) << TypeQuestName(type);
        EXPECT_EQ(Row(type).txtCountReward->GetText(), amount) << TypeQuestName(type);
    }
}

TEST_F(RowsTest, ClaimingPaysAtOnceStoresTheFlagAndShowsTheMark) {
    store.SetInt("QUESTLEVEL", 5);
    store.SetInt("QUESTUseUndo", 10);
    store.SetInt(Setting::COIN_CURRENT, 3);
    store.SetInt(Setting::HINT, 1);
    Visit();
    Quest& level = Row(TypeQuest::Quest_1);
    ASSERT_TRUE(app.FindNodeAs<engine::Button>("Quest:Quest_1"));
    app.FindNodeAs<engine::Button>("Quest:Quest_1")->Click();
    // 3 coins stored plus the reward of 5, with no frame stepped in between.
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 8);
    EXPECT_EQ(Int("COMPLETE_QUESTQuest_1"), 1);
    EXPECT_EQ(State(level), "claimed");
    EXPECT_FALSE(level.isComplete);
    EXPECT_EQ(Effects("reward"), 1);
    level.objBtnClaim->Click();  // hidden: nothing more
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 8);

    Row(TypeQuest::UseUndo).objBtnClaim->Click();
    EXPECT_EQ(Int(Setting::HINT), 2);
    // The exact list also shows that the second click on the hidden button reported no further
    // coins.
    EXPECT_EQ(home.calls, (std::vector<std::string>{"coin 5", "hint 1"}));

    Revisit(60);
    EXPECT_EQ(State(Row(TypeQuest::Quest_1)), "claimed") << "the claim lasts the period";
    EXPECT_EQ(State(Row(TypeQuest::UseUndo)), "claimed");
    // 21600 seconds is 6 hours, and the renewal already happens at exactly that age. The state is
    // "process" rather than "claim", so the stored progress of 5 is gone along with the flag.
    Revisit(21600);
    EXPECT_EQ(State(Row(TypeQuest::Quest_1)), "process") << "the renewal clears it";
}

TEST_F(RowsTest, ShareCopiesTheStorePageAndPaysFiveSecondsAfterTheTap) {
    store.SetInt(Setting::COIN_CURRENT, 0);
    Visit();
    Quest& share = Row(TypeQuest::ShareFace);
    share.objBtnClaim->Click();
    EXPECT_EQ(Platform().shared, std::vector<std::string>{"Subject goes here|" + Setting::LINK_SHARE + "|Frostline"});
    EXPECT_EQ(Events(), std::vector<std::string>{"Share Game"});
    EXPECT_EQ(State(share), "process");
    // Five seconds are 300 frames at 60 a second: after 299 nothing is paid, and the next one
    // pays.
    Frames(299);
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 0);
    EXPECT_EQ(State(share), "process");
    Frames(1);
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 10);
    EXPECT_EQ(Int("COMPLETE_QUESTShareFace"), 1);
    EXPECT_EQ(State(share), "claimed");
    // The routine is started directly because a claimed row no longer offers its button. The 400
    // frames outlast the 300 a reward needs, so a second payment would show up here.
    share.StartRoutine(share.Share());  // a second share in the same visit does nothing
    Frames(400);
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 10);
    EXPECT_EQ(Platform().shared.size(), 1u);
}

TEST_F(RowsTest, LeavingTheScreenBeforeTheShareRewardPaysNothing) {
    Visit();
    Row(TypeQuest::ShareFace).objBtnClaim->Click();
    app.LoadSceneAsync("Level");
    // Longer than the 300 frames of the share delay, so a reward that outlived the screen would
    // have arrived by now.
    Frames(400);
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 0);
    EXPECT_EQ(Int("COMPLETE_QUESTShareFace"), 0);
}

TEST_F(RowsTest, AWatchedVideoPaysOnceAndMarksTheRowClaimed) {
    Visit();
    Quest& video = Row(TypeQuest::WatchVideo);
    ASSERT_TRUE(video.ActiveSelf());
    video.objBtnClaim->Click();
    EXPECT_TRUE(video.isClick);
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    video.objBtnClaim->Click();  // a second tap while the video is open
    Frames(kWatch);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 10);
    // A single entry proves that the second tap did not lead to a second payment.
    EXPECT_EQ(home.calls, std::vector<std::string>{"coin 10"});
    EXPECT_EQ(Int("COMPLETE_QUESTWatchVideo"), 1);
    EXPECT_EQ(State(video), "claimed");
    EXPECT_FALSE(video.isClick);
}

TEST_F(RowsTest, AVideoTapWithNoVideoReadySaysSoAndTheButtonKeepsWorking) {
    Visit();
    Quest& video = Row(TypeQuest::WatchVideo);
    video.objBtnClaim->Click();
    CloseVideoEarly();  // closed early: nothing paid, the next video is loading
    EXPECT_FALSE(video.isClick);
    // The next tap tests the notice only while no video is ready; with one loaded it would open
    // the video instead.
    ASSERT_FALSE(ads->IsRewardVideoLoaded());
    video.objBtnClaim->Click();
    EXPECT_EQ(notices, std::vector<std::string>{Quest::NOTICE_NO_VIDEO});
    // The flag set by a tap has to be down again after the notice, or the row would look as if a
    // video were still open.
    EXPECT_FALSE(video.isClick);
    EXPECT_EQ(State(video), "claim");
    EXPECT_TRUE(video.objBtnClaim->IsClickable());
    Frames(60);  // the next video has loaded
    video.objBtnClaim->Click();
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    Frames(kWatch);
    // Exactly one reward: the video closed early added nothing to the total.
    EXPECT_EQ(Int(Setting::COIN_CURRENT), 10);
    EXPECT_EQ(State(video), "claimed");
}

}  // namespace
}  // namespace queststest
