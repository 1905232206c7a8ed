// The interstitial pacing and the quest period's clock arithmetic of the ad controller.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/AdFullScreen.h"
#include "services/AdInterstitial.h"
#include "services_fixture.h"

namespace {

using servicestest::ServicesTest;
using engine::TimeSpan;

// Drives the ad controller's interstitial calls against a clock the tests set by hand, and reads
// the answer from whether a full-screen cover is up afterwards. A result depends on three things a
// test must put in place first: the selected level, the stored time of the last close and the
// clock. The quest tests use the same clock and store but ask the controller directly, without any
// cover.
class PacingTest : public ServicesTest {
protected:
    bool Covered() { return ads->IsShowingFullScreenAd(); }
    void CloseCover() {
        if (AdFullScreen* c = ads->Network()->ShownCover()) c->CloseButton()->Click();
        Frames(1);
    }
    // The clock at start + seconds (the stored texts have whole seconds, the clock does not).
    void At(engine::DateTime start, double seconds) { clock->Set(start + TimeSpan::FromSeconds(seconds)); }
};

struct PacingCase {
    const char* name;
    int levelSelected;
    double secondsSinceClose;  // negative: the clock was set back before the close
    float timeFullScene;
    bool shows;
};

// Two conditions must hold together: a selected level of 6 or more, and a gap since the last close
// whose whole seconds reach timeFullScene. The fraction is cut, not rounded: 59.999 s counts as 59
// and is refused at a spacing of 60, and 29.5 s counts as 29 at a spacing of 30.
TEST_F(PacingTest, InterstitialShowsOnlyPastLevelFiveAndAfterTheSpacingInWholeSeconds) {
    const std::vector<PacingCase> cases = {
        {"first six levels", 5, 600, 60, false},
        {"seventh level", 6, 600, 60, true},
        {"level 0", 0, 600, 60, false},
        {"59 s", 6, 59, 60, false},
        {"59.999 s counts as 59", 6, 59.999, 60, false},
        {"60 s", 6, 60, 60, true},
        {"spacing 30, at 30 s", 6, 30, 30, true},
        {"spacing 30, at 29.5 s", 6, 29.5, 30, false},
        {"clock set back", 6, -100, 60, false},
        {"clock a day ahead", 6, 86400, 60, true},
        {"clock a day back", 6, -86400, 60, false},
    };
    MakeAds();
    SettleLaunch();
    const engine::DateTime close = clock->Now();
    for (const PacingCase& c : cases) {
        // Without a loaded ad a refusal would prove nothing about the pacing, so each case insists
        // on one first.
        ASSERT_TRUE(ads->interstitial->IsLoaded()) << c.name;
        Setting::LEVEL_SELECTED = c.levelSelected;
        ads->timeFullScene = c.timeFullScene;
        // Stored anew for each case, because closing a shown ad writes its own close time over
        // this one.
        StoreTimeShowAds(close);
        At(close, c.secondsSinceClose);
        ads->ShowInterstitialAd();
        EXPECT_EQ(Covered(), c.shows) << c.name;
        if (Covered()) {
            CloseCover();
            // Gives the next ad time to load after a close; the assertion at the top of the next
            // round needs it.
            Frames(30);
        }
    }
}

TEST_F(PacingTest, AnAdLoadedBeforeItsTimeIsKeptForALaterCall) {
    MakeAds();
    SettleLaunch();
    Setting::LEVEL_SELECTED = 10;
    StoreTimeShowAds(clock->Now());
    // Kept only to compare identity later: a call refused for pacing must neither drop the loaded
    // ad nor swap it for another.
    const AdInterstitial* loaded = ads->interstitial.get();
    ads->ShowInterstitialAd();
    Frames(60);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(ads->interstitial.get(), loaded);
    EXPECT_TRUE(loaded->IsLoaded());
    EXPECT_EQ(ads->Network()->PendingEvents(), 0u) << "no new request";
}

TEST_F(PacingTest, FirstInterstitialComesAMinuteAfterFirstLaunchAndEachCloseRestartsTheSpacing) {
    StoreTimeShowAds(servicestest::kLaunch);  // as the first run stores it
    Setting::LEVEL_SELECTED = 6;
    MakeAds();
    SettleLaunch();
    At(servicestest::kLaunch, 59);
    ads->ShowInterstitialAd();
    EXPECT_FALSE(Covered());
    At(servicestest::kLaunch, 60);
    ads->ShowInterstitialAd();
    ASSERT_TRUE(Covered());

    // The ad opened at 60 s stays up until 200 s, which tells a spacing counted from the close
    // from one counted from the opening: at 259 s the opening is 199 s back, yet the call is still
    // refused.
    At(servicestest::kLaunch, 200);
    CloseCover();
    Frames(30);
    const engine::DateTime closed = servicestest::kLaunch + TimeSpan::FromSeconds(200);
    EXPECT_EQ(engine::DateTime::Parse(store.GetString(Setting::TIME_SHOW_ADS, "")), closed);
    At(closed, 59);
    ads->ShowInterstitialAd();
    EXPECT_FALSE(Covered());
    At(closed, 60);
    ads->ShowInterstitialAd();
    EXPECT_TRUE(Covered());
}

TEST_F(PacingTest, AClockSetBackHoldsInterstitialsUntilItPassesTheLastCloseAndTheSpacing) {
    Setting::LEVEL_SELECTED = 6;
    MakeAds();
    SettleLaunch();
    const engine::DateTime close = clock->Now();
    StoreTimeShowAds(close);
    // A negative gap is simply smaller than the spacing, so it blocks like a short one. The
    // refused calls leave the stored close alone, which is why 60 s after it still succeeds below.
    for (double back : {-3600.0, -1.0, 0.0, 30.0, 59.0}) {
        At(close, back);
        ads->ShowInterstitialAd();
        EXPECT_FALSE(Covered()) << back;
    }
    At(close, 60);
    ads->ShowInterstitialAd();
    EXPECT_TRUE(Covered());
}

TEST_F(PacingTest, QuestPeriodIsOverFromSixHoursOnAndItsCountdownKeepsTheFraction) {
    MakeAds({}, false);
    const engine::DateTime start = clock->Now();
    store.SetString(Setting::TIME_QUEST, start.Format());
    // Six hours are 21600 s and that exact moment already counts as over, while 21599.9 s does
    // not. A clock set back leaves the period running.
    const std::vector<std::pair<double, bool>> over = {
        {0, false}, {21599, false}, {21599.9, false}, {21600, true}, {90000, true}, {-5, false}};
    for (const auto& [seconds, expected] : over) {
        At(start, seconds);
        EXPECT_EQ(ads->CheckTimeQuest(), expected) << seconds;
    }
    // The countdown is 21600 minus the elapsed seconds and is not clamped at either end: 21700 s
    // gives -100, and a clock 10 s back gives 21610.
    const std::vector<std::pair<double, float>> left = {{0, 21600}, {21599.5, 0.5f}, {21700, -100}, {-10, 21610}};
    for (const auto& [seconds, expected] : left) {
        At(start, seconds);
        EXPECT_FLOAT_EQ(ads->GetStringTimeQuest(), expected) << seconds;
    }
}

TEST_F(PacingTest, UnreadableStoredTimesCountAsLongPastWithALogLine) {
    MakeAds({}, false);
    store.SetString(Setting::TIME_SHOW_ADS, "yesterday");
    // Shaped like a date-time, but February has no 30th, so the parser has to check the calendar
    // too. The quest then counts as over with exactly 0 s left.
    store.SetString(Setting::TIME_QUEST, "2026-02-30T10:00:00");
    EXPECT_TRUE(ads->CheckTimeShowFullScene());
    EXPECT_TRUE(Logged("TIME_SHOW_ADS holds no date-time (\"yesterday\"): taken as long past"));
    EXPECT_TRUE(ads->CheckTimeQuest());
    EXPECT_FLOAT_EQ(ads->GetStringTimeQuest(), 0);
    store.SetString(Setting::TIME_SHOW_ADS, "");
    EXPECT_TRUE(ads->CheckTimeShowFullScene());
}

}  // namespace
