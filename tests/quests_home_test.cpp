// The quest board on the real home screen: its page, the badge on the menu bar's quest button,
// rewards counted up in the home counters, the hub's notice for a video that is not ready.
#include <cmath>
#include <memory>

#include "backends/sdl/TextCache.h"
#include "engine/Clock.h"
#include "progress/HomeController.h"
#include "progress_screens.h"
#include "progress/HomeQuestLink.h"
#include "quests/QuestBoardLayout.h"
#include "quests/Quest.h"
#include "quests/QuestController.h"
#include "services/AdFullScreen.h"
#include "services/AdNetwork.h"
#include "services/GoogleMobilAdsController.h"
#include "settings/GameConfig.h"
#include "shell/Velk_Lib.h"

namespace progresstest {
namespace {

const engine::DateTime kStamp = engine::DateTime::FromFields(2026, 3, 14, 9, 0, 0);

class QuestHomeTest : public ProgressScreens {
protected:
    GoogleMobilAdsController* ads = nullptr;

    void TearDown() override {
        if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->googleMobileAdsController.reset();
        ProgressScreens::TearDown();
    }
    // A returning player an hour into a quest period, with the ad controller wired in and its
    // video loaded, back on the home screen.
    void BootWithAds(std::map<std::string, int> ints) {
        BootHome(ints, {{"TIME_QUEST", kStamp.Format()}});
        app->SetClock(std::make_unique<engine::SimClock>(kStamp + engine::TimeSpan::FromSeconds(3600), false));
        GameConfig config;
        config.adLoadDelay = 0.5f;
        config.adLoadFailureRate = 0;
        Velk_Lib::velk_Lib->googleMobileAdsController = std::make_unique<GoogleMobilAdsController>(*app, config, 7);
        ads = Velk_Lib::velk_Lib->googleMobileAdsController.get();
        ads->Init();
        Velk_Lib::velk_Lib->StartRoutine(ads->RequestAds());
        Frames(150);
        Velk_Lib::velk_Lib->LoadScene("Level");
        ASSERT_TRUE(RunUntilScene("Level"));
        Velk_Lib::velk_Lib->LoadScene("Home");
        ASSERT_TRUE(RunUntilScene("Home"));
    }
    engine::Node* Badge() const { return Find("BtnMenu:-1")->Find("objWarning"); }
};

TEST_F(QuestHomeTest, AClaimOnTheQuestPageCountsTheHomeCoinsUpAndClearsTheBadge) {
    BootWithAds({{"level_current", 52}, {"coin_current", 20}, {"QUESTLEVEL", 6}, {"LEVEL_STARTQUEST", 58}, {"PACK_STARTQUEST", 1}});
    ASSERT_NE(HomeController::Instance, nullptr);
    ASSERT_NE(HomeController::Instance->questController, nullptr);
    EXPECT_EQ(TextOf("txtTimeRequest"), "Reset in 05:00:00");
    ASSERT_NE(Badge(), nullptr);
    EXPECT_TRUE(Badge()->ActiveSelf());
    Click("BtnMenu:-1");
    Frames(70);
    Click("Quest:Quest_1");
    EXPECT_EQ(store.GetInt("coin_current", 0), 25) << "paid at once";
    EXPECT_EQ(store.GetInt("COMPLETE_QUESTQuest_1", 0), 1);
    std::vector<std::string> shown = {TextOf("txtCoin")};
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        shown.push_back(TextOf("txtCoin"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"21", "22", "23", "24", "25", "25"}));
    EXPECT_TRUE(Find("objClaimed:Quest_1")->ActiveSelf());
    EXPECT_FALSE(Badge()->ActiveSelf());
}

bool Overlap(engine::Rect a, engine::Rect b) {
    constexpr float kSlack = 0.5f;  // pixels: touching edges do not overlap
    return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

bool Inside(engine::Rect inner, engine::Rect outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// All seven rows (the video is loaded): inside the frame below its snow cap, apart from each other
// and from the countdown, which sits between the heading and the frame; each row's title, detail
// line and bar apart; the detail lines at least 20 layout units tall (12.5 px in a 450 x 800 window).
TEST_F(QuestHomeTest, TheQuestPageLaysItsRowsInsideTheFrameBelowTheCapAndReadable) {
    BootWithAds({{"level_current", 52}, {"LEVEL_STARTQUEST", 58}, {"PACK_STARTQUEST", 1}});
    Click("BtnMenu:-1");
    Frames(70);
    backends::TextCache fonts(nullptr);  // measures only
    auto rect = [this](const std::string& name) {
        auto* node = FindAs<engine::RectNode>(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->ScreenRect() : engine::Rect{};
    };
    const engine::Rect frame = rect("rtQuestBoard");
    const engine::Rect countdown = rect("txtTimeRequest");
    EXPECT_FALSE(Overlap(countdown, frame));
    EXPECT_FALSE(Overlap(countdown, rect("txtTitleQuest")));
    EXPECT_EQ(TextOf("txtTitleQuest"), "QUESTS");
    std::vector<engine::Rect> rows;
    for (const Quest* q : HomeController::Instance->questController->quests) {
        ASSERT_TRUE(q->ActiveSelf()) << TypeQuestName(q->typeQuest);
        const std::string key = TypeQuestName(q->typeQuest);
        const engine::Rect row = q->ScreenRect();
        EXPECT_TRUE(Inside(row, frame)) << key;
        EXPECT_GE(row.y, frame.y + QuestBoardLayout::kHeader * 0.9f) << key << " starts on the snow cap";
        for (const engine::Rect& other : rows) EXPECT_FALSE(Overlap(row, other)) << key;
        rows.push_back(row);
        const engine::Rect title = rect("txtTitle:" + key), info = rect("txtInfo:" + key), bar = rect("imgProgress:" + key);
        EXPECT_FALSE(Overlap(title, info)) << key;
        EXPECT_FALSE(Overlap(info, bar)) << key;
        EXPECT_GE(q->txtInfo->fontSize * q->LocalScale().y, 20.0f) << key;
        // A detail of two lines ("Complete all levels in" / "Cinder Field") drawn from the top of
        // its box at the font's line height, for the pixel size of this window and of the default
        // one, ends clear of the bar: descenders that touch it read as drawn on it.
        const float unitPx = info.h / q->txtInfo->sizeDelta.y;
        for (float window : {1.0f, 800.0f / 1280.0f}) {
            const int px = static_cast<int>(std::lround(q->txtInfo->fontSize * unitPx * window));
            const float lines = 2.0f * static_cast<float>(fonts.LineHeight(px, false));
            const float clear = (bar.y - info.y) * window - lines;
            EXPECT_GE(clear, 6 * unitPx * window) << key << " at " << px << " px";
        }
    }
    EXPECT_EQ(rows.size(), 7u);
    EXPECT_EQ(TextOf("txtInfo:Quest_3"), "Complete all levels in\nCinder Field");
}

// The "+" of each counter: with a video loaded it plays one and pays what the game-play offer pays;
// with none (the next is still loading right after a video) it slides to the quest page instead.
TEST_F(QuestHomeTest, ThePlusOfACounterOffersAVideoForItsRewardElseTheQuestPage) {
    struct Case {
        const char* button;
        const char* key;
        int paid;
    };
    for (const Case c : {Case{"BtnMoreCoin", "coin_current", 10}, Case{"BtnMoreHint", "hint", 1}}) {
        SCOPED_TRACE(c.button);
        BootWithAds({{"coin_current", 20}, {"hint", 3}});
        const int before = store.GetInt(c.key, 0);
        Click(c.button);
        Frames(1);
        EXPECT_TRUE(ads->IsShowingFullScreenAd());
        Frames(5 * 60 + 3);  // five seconds of video; the next loads half a second after it closes
        EXPECT_FALSE(ads->IsShowingFullScreenAd());
        EXPECT_EQ(store.GetInt(c.key, 0), before + c.paid);
        EXPECT_EQ(HomeController::Instance->index, 0) << "the home page stays";

        ASSERT_FALSE(ads->IsRewardVideoLoaded());
        Click(c.button);
        Frames(1);
        EXPECT_FALSE(ads->IsShowingFullScreenAd());
        EXPECT_EQ(HomeController::Instance->index, -1) << "to the quest page";
        EXPECT_EQ(store.GetInt(c.key, 0), before + c.paid);
        TearDown();
        store = {};
    }
}

TEST_F(QuestHomeTest, AVideoTapWithNoVideoReadyShowsTheHubNotice) {
    BootWithAds({});
    ASSERT_TRUE(Find("rtQuest:WatchVideo")->ActiveSelf());
    ads->ShowRewardVideo();  // someone else's video takes the loaded one
    ads->Network()->ShownCover()->CloseButton()->Click();
    Frames(1);
    Click("Quest:WatchVideo");
    EXPECT_EQ(Notice(), Quest::NOTICE_NO_VIDEO);
    EXPECT_TRUE(FindAs<engine::Selectable>("Quest:WatchVideo")->IsClickable());
}

}  // namespace
}  // namespace progresstest
