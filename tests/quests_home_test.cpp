// The quest board on the real home screen: its page, the badge on the menu bar's quest button,
// rewards counted up in the home counters, the hub's notice for a video that is not ready.
#include <memory>

#include "engine/Clock.h"
#include "progress/HomeController.h"
#include "progress_screens.h"
#include "progress/HomeQuestLink.h"
#include "quests/Quest.h"
#include "quests/QuestController.h"
#include "services/AdFullScreen.h"
#include "services/AdNetwork.h"
#include "services/GoogleMobilAdsController.h"
#include "progress/GameConfig.h"
#include "shell/Velk_Lib.h"

namespace progresstest {
namespace {

const engine::DateTime kStamp = engine::DateTime::FromFields(2026, 3, 14, 9, 0, 0);

class QuestHomeTest : public ProgressScreens {
protected:
    std::unique_ptr<GoogleMobilAdsController> ads;

    void TearDown() override {
        HomeQuestLink::appServices = {};
        ads.reset();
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
        ads = std::make_unique<GoogleMobilAdsController>(*app, config, nullptr, 7);
        ads->Init();
        Velk_Lib::velk_Lib->StartRoutine(ads->RequestAds());
        Frames(150);
        HomeQuestLink::appServices.ads = ads.get();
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
