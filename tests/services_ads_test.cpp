// The house-ad network under the ad controller: launch requests, targeting, banner, interstitial
// cover, rewarded video, load failures and the log lines.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "services/AdBanner.h"
#include "services/AdFullScreen.h"
#include "services/AdInterstitial.h"
#include "services/AdNetwork.h"
#include "services/AdRewardedVideo.h"
#include "services_fixture.h"

namespace {

using servicestest::ServicesTest;

// A screen's back handling: calls onBack on every frame the back key is down.
class BackCounter : public engine::Node {
public:
    std::function<void()> onBack;

protected:
    void Update(float) override {
        // An empty std::function throws when called, so a node without a handler ignores the key.
        if (GetApp()->GetInput().BackPressed() && onBack) onBack();
    }
};

// Drives the ad controller by counting frames of 1/60 s: 30 frames are the configured load delay
// of 0.5 s, 60 frames are one second. The click counter and the notes live in the fixture, so they
// outlast scene changes and closed ads.
class AdsTest : public ServicesTest {
protected:
    // A scene whose whole screen is one button, to see whether presses get through an ad.
    void OpenGameScene(const std::string& name) {
        app.RegisterScene(name, [this](engine::App&, engine::Node& root) {
            auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
            auto* button = canvas->CreateChild<engine::Button>("BtnGame");
            button->Stretch();
            button->onClick.AddListener([this] { ++gameClicks; });
        });
        app.LoadSceneAsync(name);
        // One frame lets the requested scene open before the test goes on.
        Frames(1);
    }
    // Interstitials may show: past the first six levels, a minute after the last close.
    void AllowInterstitials() {
        Setting::LEVEL_SELECTED = 6;
        // The simulated clock stands still until a test advances it, so the gap remains exactly 60
        // s however many frames run in between.
        StoreTimeShowAds(clock->Now() - engine::TimeSpan::FromSeconds(60));
    }
    // Every launch load fails; SetLoadFailureRate(0) mends the network afterwards.
    GoogleMobilAdsController& MakeFailingAds() {
        GameConfig config = Config();
        config.adLoadFailureRate = 1;
        GoogleMobilAdsController& made = MakeAds(config);
        // 150 frames cover all three launch loads, so each has already failed when the controller
        // is returned.
        SettleLaunch();
        return made;
    }
    void TapNode(engine::RectNode* node) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(node, nullptr);
        Tap(node->ScreenRect().Center());
    }
    // Null while no full-screen ad shows. It reads through ads, so it cannot be used after
    // ads.reset().
    AdFullScreen* Cover() const { return ads->Network()->ShownCover(); }
    int BannerStrips() const {
        int n = 0;
        // A strip marked for destruction can still be among the children, so it is left out of the
        // count.
        for (const auto& child : ads->Network()->BannerLayer()->Children()) n += !child->IsDestroying();
        return n;
    }
    // Notes are appended as the actions run, so the vector shows their order as well as their
    // number.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    int gameClicks = 0;
    std::vector<std::string> notes;
};

// Counted from launch, the banner loads at frame 30, the interstitial is requested at 60 and
// loaded at 90, and the video is requested at 120 and loaded at 150. Each step runs 29 frames and
// then one more, which pins the event to its exact frame.
TEST_F(AdsTest, LaunchRequestsBannerAtOnceThenInterstitialAndVideoASecondApartEachLoadingHalfASecondLater) {
    auto& a = MakeAds();
    ASSERT_TRUE(a.bannerView);
    EXPECT_FALSE(a.interstitial);
    Frames(29);
    EXPECT_FALSE(a.isLoadedBanner);
    Frames(1);
    EXPECT_TRUE(a.isLoadedBanner);
    EXPECT_EQ(a.bannerView->ShownStrip(), nullptr) << "prepared hidden until a screen shows it";
    Frames(29);
    EXPECT_FALSE(a.interstitial);
    Frames(1);
    ASSERT_TRUE(a.interstitial);
    Frames(29);
    EXPECT_FALSE(a.isLoadedInterstitial);
    Frames(1);
    EXPECT_TRUE(a.isLoadedInterstitial);
    Frames(29);
    EXPECT_FALSE(a.rewardBasedVideo);
    EXPECT_FALSE(a.IsRewardVideoLoaded()) << "no object yet: not loaded";
    Frames(1);
    ASSERT_TRUE(a.rewardBasedVideo);
    Frames(29);
    EXPECT_FALSE(a.isLoadedRewardVideo);
    Frames(1);
    EXPECT_TRUE(a.isLoadedRewardVideo);
    EXPECT_TRUE(a.IsRewardVideoLoaded());
}

TEST_F(AdsTest, IdsComeFromTheConfigAndEveryLoadCarriesTheFixedTargeting) {
    GameConfig config = Config();
    config.adAppId = "app-9";
    config.bannerUnitId = "banner-9";
    config.interstitialUnitId = "inter-9";
    config.rewardedUnitId = "video-9";
    config.testDeviceId = "device-9";
    auto& a = MakeAds(config);
    SettleLaunch();

    // The fields are checked once on this request; the loop below then compares the last request
    // of all three units with it, so the same values hold for each load.
    const AdRequest r = a.CreateAdRequest();
    EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "device-9"}));
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.gender, AdGender::Male);
    EXPECT_EQ(r.birthday, engine::DateTime::FromFields(1985, 1, 1));
    EXPECT_EQ(r.childDirected, std::optional<bool>(false));
    EXPECT_EQ(r.Extra("max_ad_content_rating"), std::optional<std::string>("G"));
    // Rules out any extra besides the content rating.
    EXPECT_EQ(r.extras.size(), 1u);

    EXPECT_EQ(a.Network()->AppId(), "app-9");
    const std::vector<std::pair<const AdUnit*, std::string>> units = {
        {a.bannerView.get(), "banner-9"}, {a.interstitial.get(), "inter-9"}, {a.rewardBasedVideo.get(), "video-9"}};
    for (const auto& [unit, id] : units) {
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_EQ(unit->UnitId(), id);
        EXPECT_EQ(unit->LastRequest(), std::optional<AdRequest>(r)) << id;
    }
}

TEST_F(AdsTest, BannerIsAStripAtTheTopDrawnAboveTheGameAndKeptAcrossScenes) {
    OpenGameScene("Game");
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowBanner();
    Frames(1);
    engine::Button* strip = a.bannerView->ShownStrip();
    ASSERT_NE(strip, nullptr);
    const engine::Rect rect = strip->ScreenRect();
    EXPECT_FLOAT_EQ(rect.y, 0);
    EXPECT_FLOAT_EQ(rect.w, 720);
    EXPECT_FLOAT_EQ(rect.h, AdNetwork::kBannerHeight);

    const auto& items = app.LastDrawList().items;
    // Finds the first banner item. Since it must also be the last item of the list, there can be
    // just one, and later items draw over earlier ones.
    auto banner = std::find_if(items.begin(), items.end(), [](auto& i) { return i.picture.starts_with("ad_banner_"); });
    ASSERT_NE(banner, items.end());
    EXPECT_EQ(banner, items.end() - 1) << "nothing of the game draws over the banner";

    OpenGameScene("Other");
    // The same node, not an equal one: the strip has to survive the scene change without being
    // built again.
    EXPECT_EQ(a.bannerView->ShownStrip(), strip);
    a.HideBanner();
    Frames(1);
    EXPECT_EQ(a.bannerView->ShownStrip(), nullptr);
    a.ShowBanner();
    // Hiding keeps the loaded strip, so it is back at once, with no new load and no frame in
    // between.
    EXPECT_EQ(a.bannerView->ShownStrip(), strip);
}

TEST_F(AdsTest, ShowBannerBeforeTheLaunchBannerLoadedReplacesItWithOneThatShowsItself) {
    auto& a = MakeAds();
    // The launch banner would load at frame 30. ShowBanner at frame 10 starts a new load of 30
    // frames, so nothing may show at frame 39 and the new strip appears at frame 40.
    Frames(10);
    a.ShowBanner();
    Frames(29);
    EXPECT_EQ(a.bannerView->ShownStrip(), nullptr);
    Frames(1);
    EXPECT_NE(a.bannerView->ShownStrip(), nullptr);
    EXPECT_EQ(BannerStrips(), 1) << "the replaced banner never shows";
}

TEST_F(AdsTest, ABannerLoadingWhileAFullScreenAdShowsStaysBeneathIt) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowIntertital();
    // With the flag cleared, ShowBanner requests a new banner instead of showing the loaded one,
    // so a load finishes while the cover is up.
    a.isLoadedBanner = false;  // as after the banner's close
    a.ShowBanner();
    Frames(30);
    ASSERT_NE(a.bannerView->ShownStrip(), nullptr);
    const engine::Vec2 onStrip = a.bannerView->ShownStrip()->ScreenRect().Center();
    // The hit test returns what lies on top at the strip's centre. That must be the cover or a
    // direct child of it, even though the strip was added later.
    engine::RectNode* hit = app.CanvasHitTest(onStrip);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == Cover() || hit->Parent() == Cover()) << hit->Name();
}

TEST_F(AdsTest, PressingTheBannerLogsItsEventsAndReloadsItWhenThePlayerComesBack) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowBanner();
    // Kept for comparing addresses only: the press replaces the banner, so this pointer must not
    // be dereferenced afterwards.
    const AdBanner* first = a.bannerView.get();
    TapNode(a.bannerView->ShownStrip());
    EXPECT_TRUE(Logged("HandleAdOpened event received"));
    EXPECT_TRUE(Logged("HandleAdLeftApplication event received"));
    EXPECT_FALSE(a.isLoadedBanner);
    EXPECT_NE(a.bannerView.get(), first);
    // The press has already requested the replacement, which loads after its 30 frames and shows
    // itself without another ShowBanner.
    Frames(30);
    EXPECT_TRUE(a.isLoadedBanner);
    EXPECT_NE(a.bannerView->ShownStrip(), nullptr);
    EXPECT_EQ(BannerStrips(), 1);
}

TEST_F(AdsTest, InterstitialCoversTheScreenAcrossSceneChangesUntilItsCloseButton) {
    OpenGameScene("Game");
    auto& a = MakeAds();
    SettleLaunch();
    AllowInterstitials();
    a.ShowInterstitialAd();
    EXPECT_FALSE(Logged("HandleInterstitialOpened event received")) << "events come in the frame loop";
    Frames(1);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_TRUE(a.IsShowingFullScreenAd());
    EXPECT_TRUE(Logged("HandleInterstitialOpened event received"));

    // This point lies on the stretched game button, which would count the press if the cover let
    // it through.
    Tap({360, 640});
    EXPECT_EQ(gameClicks, 0) << "the cover takes presses meant for the screen beneath";
    OpenGameScene("Other");
    ASSERT_NE(Cover(), nullptr);

    // Moves the clock away from the time of showing, so the stored TIME_SHOW_ADS can match only if
    // it is written at the close.
    clock->Advance(12);
    // The tap runs two frames, enough for the cover to close and for its events to arrive.
    TapNode(Cover()->CloseButton());
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_FALSE(a.IsShowingFullScreenAd());
    EXPECT_FALSE(a.isLoadedInterstitial);
    EXPECT_EQ(store.GetString(Setting::TIME_SHOW_ADS, ""), clock->Now().Format());
    Frames(30);
    EXPECT_TRUE(a.isLoadedInterstitial) << "a new one is requested at close";
    // The same point as before now reaches the game, and the total of 1 also shows that the
    // earlier press was not kept for later.
    Tap({360, 640});
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdsTest, InterstitialClosedWithoutInternetIsRequestedAtTheNextShowAttempt) {
    auto& a = MakeAds();
    SettleLaunch();
    AllowInterstitials();
    // Stays false to the end of the test: closing makes no request without internet, but the later
    // show attempt does make one.
    Platform().reachable = false;
    a.ShowIntertital();
    Frames(1);
    TapNode(Cover()->CloseButton());
    Frames(120);
    EXPECT_FALSE(a.isLoadedInterstitial);
    // No event is queued, so no load is under way that could finish later and hide a missing
    // request.
    EXPECT_EQ(a.Network()->PendingEvents(), 0u);

    a.ShowInterstitialAd();  // the time is not up: no show, but a request
    Frames(30);
    EXPECT_TRUE(a.isLoadedInterstitial);
    EXPECT_EQ(Cover(), nullptr);
}

TEST_F(AdsTest, FailedBannerAndInterstitialAreRequestedAgainAtTheNextShowAttempt) {
    auto& a = MakeFailingAds();
    AllowInterstitials();
    EXPECT_FALSE(a.isLoadedBanner);
    EXPECT_FALSE(a.isLoadedInterstitial);
    EXPECT_EQ(BannerStrips(), 0);
    EXPECT_EQ(a.Network()->PendingEvents(), 0u) << "no retry of its own";

    // Mends the network only for later loads; those that have failed stay failed until a show
    // attempt requests them again.
    a.Network()->SetLoadFailureRate(0);
    a.ShowBanner();
    // With nothing loaded this call only starts a request, which is why a second call is needed
    // below before the cover appears.
    a.ShowInterstitialAd();
    EXPECT_EQ(Cover(), nullptr);
    Frames(30);
    EXPECT_TRUE(a.isLoadedBanner);
    EXPECT_NE(a.bannerView->ShownStrip(), nullptr);
    EXPECT_TRUE(a.isLoadedInterstitial);
    a.ShowInterstitialAd();
    EXPECT_NE(Cover(), nullptr);
}

TEST_F(AdsTest, FailedRewardedVideoIsNotRequestedAgainInTheSameRun) {
    auto& a = MakeFailingAds();
    a.Network()->SetLoadFailureRate(0);
    // Ten seconds, far beyond the half-second load delay, so an automatic retry would have
    // finished by now.
    Frames(600);
    EXPECT_FALSE(a.isLoadedRewardVideo);
    EXPECT_EQ(a.rewardBasedVideo->GetState(), AdUnit::State::Idle);
    a.ShowRewardVideo(Note("reward"), Note("close"));
    // Longer than a load and a whole video together (30 + 301 frames), so a request made by the
    // show attempt would have become visible.
    Frames(400);
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_TRUE(notes.empty());
}

TEST(AdNetworkFailures, AreTheConfiguredShareOfASeededSequence) {
    const std::vector<float> rates = {0, 0.3f, 1};
    for (float rate : rates) {
        // Both networks get the same seed and rate, so their draws have to agree one by one, not
        // just in total.
        AdNetwork one("app", {.loadFailureRate = rate, .seed = 5});
        AdNetwork same("app", {.loadFailureRate = rate, .seed = 5});
        int failures = 0;
        bool identical = true;
        for (int i = 0; i < 2000; ++i) {
            const bool f = one.DrawLoadFailure();
            failures += f;
            identical = identical && f == same.DrawLoadFailure();
        }
        EXPECT_TRUE(identical) << rate;
        // At rate 0.3 about 600 of the 2000 draws should fail; the tolerance allows roughly 80
        // either way. The seed is fixed, so the result does not vary between runs.
        EXPECT_NEAR(failures / 2000.0, rate, 0.04) << rate;
    }
}

// The video lasts 300 frames. The label rounds the remaining time up, so it still reads "1" at
// frame 299. The cover goes at frame 300 and the actions run at frame 301, because ad events are
// delivered one frame later.
TEST_F(AdsTest, RewardedVideoCountsDownFiveSecondsThenRewardsAndClosesInThatOrder) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowRewardVideo(Note("reward"), Note("close"));
    ASSERT_NE(Cover(), nullptr);
    ASSERT_NE(Cover()->Countdown(), nullptr);
    EXPECT_EQ(Cover()->Countdown()->GetText(), "5");
    Frames(60);
    EXPECT_EQ(Cover()->Countdown()->GetText(), "4");
    Frames(239);
    EXPECT_EQ(Cover()->Countdown()->GetText(), "1");
    Frames(1);
    EXPECT_FALSE(a.IsShowingFullScreenAd()) << "the video ends at 5 s";
    EXPECT_TRUE(notes.empty());
    Frames(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"reward", "close"}));
    EXPECT_FALSE(a.isLoadedRewardVideo);
    Frames(30);
    EXPECT_TRUE(a.IsRewardVideoLoaded()) << "the next video is requested at close";
}

TEST_F(AdsTest, ThreeVideosInARowRewardThreeTimes) {
    auto& a = MakeAds();
    SettleLaunch();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(a.IsRewardVideoLoaded()) << i;
        a.ShowRewardVideo(Note("reward"), [] {});
        // 301 frames play the video and deliver its events, and 30 more load the next one, so the
        // check at the top of the next round holds.
        Frames(301 + 30);
    }
    EXPECT_EQ(notes, (std::vector<std::string>(3, "reward")));
}

TEST_F(AdsTest, ClosingTheVideoEarlyRunsOnlyTheCloseAction) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowRewardVideo(Note("reward"), Note("close"));
    // Two seconds into a video of five, so the reward is not yet earned.
    Frames(120);
    TapNode(Cover()->CloseButton());
    EXPECT_EQ(notes, std::vector<std::string>{"close"});
    // Runs past the point where the video would have ended, to catch a reward that was still
    // waiting.
    Frames(400);
    EXPECT_EQ(notes, std::vector<std::string>{"close"});
    EXPECT_TRUE(a.IsRewardVideoLoaded());
}

// Escape closes what the close button closes, one frame later, and no screen beneath takes that
// press as its own back action; the next press is the screen's again.
TEST_F(AdsTest, TheBackKeyClosesAFullScreenAdAsItsCloseButtonDoes) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "rewarded video" : "interstitial");
        int screenBacks = 0;
        app.RegisterScene("Screen", [this, &screenBacks](engine::App&, engine::Node& root) {
            root.CreateChild<BackCounter>("BackCounter")->onBack = [this, &screenBacks] {
                // Stands for a screen that ignores the back key under an ad. It works only because
                // the ad still counts as showing in the frame of the press; if it closed in that
                // same frame, the screen could take the press as well.
                if (!ads->IsShowingFullScreenAd()) ++screenBacks;
            };
        });
        app.LoadSceneAsync("Screen");
        auto& a = MakeAds();
        SettleLaunch();
        notes.clear();
        if (video) {
            a.ShowRewardVideo(Note("reward"), Note("close"));
        } else {
            AllowInterstitials();
            a.ShowInterstitialAd();
        }
        // The video is one second in, well before its end, so the back key closes it without a
        // reward.
        Frames(60);
        ASSERT_NE(Cover(), nullptr);
        app.GetInput().PressKey(engine::Key::Back);
        Frames(1);
        EXPECT_NE(Cover(), nullptr) << "closes in the next frame";
        Frames(2);  // closed, and its events delivered
        EXPECT_EQ(Cover(), nullptr);
        EXPECT_FALSE(a.IsShowingFullScreenAd());
        EXPECT_EQ(screenBacks, 0);
        if (video) {
            EXPECT_EQ(notes, std::vector<std::string>{"close"}) << "closed early: no reward";
        } else {
            EXPECT_EQ(store.GetString(Setting::TIME_SHOW_ADS, ""), clock->Now().Format()) << "closed as by its button";
        }
        app.GetInput().PressKey(engine::Key::Back);
        Frames(1);
        EXPECT_EQ(screenBacks, 1);
        // MakeAds builds the new controller before it lets go of the old one, so the old one is
        // dropped here to keep the two from overlapping in the next round.
        ads.reset();
    }
}

TEST_F(AdsTest, ARequestWithNoVideoLoadedRunsNeitherActionEver) {
    // The braces pass a default GameConfig rather than Config(), and false leaves the launch
    // requests out, so no video exists yet.
    auto& a = MakeAds({}, false);
    a.ShowRewardVideo(Note("reward"), Note("close"));
    EXPECT_EQ(Cover(), nullptr);
    a.RequestRewardVideo();
    Frames(30);
    // Shown without actions: if the refused request above had kept its own, they would run at the
    // end of this video.
    a.ShowRewardVideo();
    Frames(301);
    EXPECT_TRUE(notes.empty());
}

TEST_F(AdsTest, AVideoRefusedWhileAnInterstitialShowsKeepsNoActionsForLater) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowIntertital();
    // Refused because the interstitial holds the screen. Its two actions must be dropped, or the
    // video shown after the close would run them.
    a.ShowRewardVideo(Note("reward"), Note("close"));
    TapNode(Cover()->CloseButton());
    a.ShowRewardVideo();
    Frames(301);
    EXPECT_TRUE(notes.empty());
}

TEST_F(AdsTest, EventsAfterTheControllerIsGoneReachNobody) {
    MakeAds();
    // The video is requested at frame 120 and due at frame 150, so the controller goes away
    // between the two.
    Frames(125);  // the video's load is under way
    ads.reset();
    Frames(60);
    // The network is reached through the App because it outlives the controller; the load's event
    // must have been taken off the queue even with nobody to receive it.
    EXPECT_EQ(AdNetwork::Of(app)->PendingEvents(), 0u);
}

// Has nothing to expect at the end: it passes if tear-down gets through with a banner and a video
// still up.
TEST_F(AdsTest, TheAppCanCloseWhileAdsShow) {
    auto& a = MakeAds();
    SettleLaunch();
    a.ShowBanner();
    a.ShowRewardVideo([] {}, [] {});
    Frames(10);
    ads.reset();  // the network still holds the video and its cover when the App goes
}

TEST_F(AdsTest, RequestFailuresAreLoggedWithTheirReason) {
    GameConfig config = Config();
    config.bannerUnitId.clear();
    config.interstitialUnitId.clear();
    MakeAds(config);
    // The banner is requested at launch and the interstitial at frame 60, so 61 frames cover both.
    Frames(61);
    EXPECT_TRUE(Logged("RequestBanner no ad unit id"));
    EXPECT_TRUE(Logged("RequestInterstitial no ad unit id"));
    EXPECT_FALSE(ads->isLoadedBanner);
}

TEST_F(AdsTest, WithoutTheNetworkEveryRequestIsLoggedAndNothingShows) {
    GameConfig config = Config();
    config.adAppId.clear();
    // The launch routine is not started, so the request lines expected below can come only from
    // the calls made here.
    auto& a = MakeAds(config, false);
    EXPECT_TRUE(Logged("Init no application id"));
    // None of these calls may depend on a network or an ad object being there. ShowBanner and
    // ShowIntertital find nothing loaded and turn into requests, which log why they fail.
    a.ShowBanner();
    a.ShowIntertital();
    a.RequestRewardVideo();
    a.ShowRewardVideo(Note("reward"), Note("close"));
    a.HideBanner();
    a.DestroyBanner();
    a.DestroyInterstitialAd();
    EXPECT_TRUE(Logged("RequestBanner the ad network is not running"));
    EXPECT_TRUE(Logged("RequestInterstitial the ad network is not running"));
    EXPECT_FALSE(a.IsShowingFullScreenAd());
}

}  // namespace
