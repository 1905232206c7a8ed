// The launch: first run, the first screen, the caption loop and the doors, on fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "board/GamePlayController.h"
#include "engine/Text.h"
#include "play/Hint.h"
#include "rules_board_map.h"
#include "services/AdBanner.h"
#include "services/AdNetwork.h"
#include "services/AnalyticsSink.h"
#include "services/GoogleMobilAdsController.h"
#include "settings/GameConfig.h"
#include "shell/PlainHome.h"
#include "fake_services.h"
#include "shell_test_util.h"
#include "store_temp_folder.h"

namespace {

using shelltest::Launch;
using shelltest::RecordingStore;

const std::array<const char*, 8> kCaption = {"Loading", "Loading.", "Loading..", "Loading...",
                                             "Loading", "Loading.", "Loading..", "Loading..."};
constexpr int kCaptionFrames = 120;  // 8 × 0.25 s
constexpr int kDoorFrames = 15;      // 0.25 s

void ExpectFirstRunValues(const engine::KeyValueStore& store) {
    EXPECT_EQ(store.GetInt("first_app", 0), 1);
    EXPECT_EQ(store.GetString("TIME_SHOW_ADS", ""), "2026-01-31T08:00:00");
    EXPECT_EQ(store.GetString("sound", ""), "ON");
    EXPECT_EQ(store.GetString("music", ""), "ON");
    EXPECT_EQ(store.GetInt("help_game", 0), 1);
    EXPECT_EQ(store.GetInt("hint", 0), 5);
    EXPECT_EQ(store.GetInt("coin_current", 0), 25);
}

TEST(ShellLaunch, FreshSaveStoresTheFirstRunValuesWithTheMarkerLastAndPicksGamePlay) {
    RecordingStore store;
    TempFolder save;
    Launch run(store);
    run.options.saveDir = save.path.string();
    run.Start();
    run.Frames(1);
    ExpectFirstRunValues(store);
    ASSERT_FALSE(store.writes.empty());
    EXPECT_EQ(store.writes.back(), "first_app");
    EXPECT_EQ(run.Hub().firstScene, "GamePlay");
    EXPECT_TRUE(Setting::IS_RATE);
    // The hub started its ad network when it was made and logged the start of the game once.
    ASSERT_NE(run.Hub().Ads(), nullptr);
    EXPECT_NE(run.Hub().Ads()->Network(), nullptr);
    EXPECT_EQ(ReadAll(save / AnalyticsSink::FileName),
              AnalyticsSink::Line(engine::DateTime::FromFields(2026, 1, 31, 8, 0, 0), "StartGame", {}) + "\n");
    ASSERT_NE(run.Hub().FindHelp(0), nullptr);
    EXPECT_EQ(*run.Hub().FindHelp(0), "Swipe the block");
}

// A run that dies after k of the first run's writes reached the store sets everything up again on
// the next launch, since the marker is the last write.
TEST(ShellLaunch, FirstRunCutShortIsRedoneWholeOnTheNextLaunch) {
    for (int kept = 0; kept < 7; ++kept) {
        RecordingStore store;
        store.limit = kept;
        {
            Launch first(store);
            first.Start();
            first.Frames(1);
        }
        EXPECT_EQ(store.GetInt("first_app", 0), 0) << kept;
        store.limit = -1;
        store.SetInt("coin_current", 3);  // a value the cut run left behind is written over
        Launch second(store);
        second.Start();
        second.Frames(1);
        ExpectFirstRunValues(store);
        EXPECT_EQ(second.Hub().firstScene, "GamePlay") << kept;
    }
}

TEST(ShellLaunch, LaterRunOpensHomeAndStoresNothing) {
    struct Case {
        int rateApp;
        bool isRate;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        RecordingStore store;
        store.SetInt("first_app", 1);
        store.SetInt("rate_app", c.rateApp);
        store.writes.clear();
        Launch run(store);
        run.Start();
        run.Frames(kCaptionFrames + 2);
        EXPECT_TRUE(store.writes.empty()) << store.writes.front();
        EXPECT_EQ(run.app->ActiveScene(), "Home");
        EXPECT_EQ(Setting::IS_RATE, c.isRate);
        EXPECT_FALSE(run.Hub().loadFirst);
        EXPECT_NE(run.app->FindNode("BtnPlay"), nullptr);
    }
}

// Frame 1 builds the start-up scene and starts the loop; each caption stays 15 frames; the load is
// asked for in frame 121 and happens in 122, where the game-play screen opens the doors: 15 frames
// later they are open, and the overlay goes in the frame after.
TEST(ShellLaunch, CaptionCyclesTwoSecondsThenTheDoorsOpenOntoLevelZero) {
    engine::MemoryStore store;
    Launch run(store);
    run.Start();
    for (int frame = 1; frame <= kCaptionFrames + 1; ++frame) {
        run.Frames(1);
        ASSERT_EQ(run.app->ActiveScene(), "StartUp") << frame;
        Loading* overlay = Loading::loading;
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->txtLoading->ActiveSelf());
        EXPECT_EQ(overlay->txtLoading->GetText(), kCaption[std::min((frame - 1) / 15, 7)]) << frame;
        // Each step was foreseen, to be rendered with the screen.
        const std::vector<std::string>& foreseen = overlay->txtLoading->Foreseen();
        const auto step = std::find(foreseen.begin(), foreseen.end(), overlay->txtLoading->GetText());
        ASSERT_NE(step, foreseen.end()) << frame;
        EXPECT_TRUE(overlay->txtLoading->ForeseenSoon(static_cast<std::size_t>(step - foreseen.begin()))) << frame;
        EXPECT_EQ(overlay->imgLeft->anchoredPosition, overlay->endLeft) << "closed from the first frame";
        EXPECT_EQ(run.app->SceneSwitchPending(), frame == kCaptionFrames + 1) << frame;
    }
    Loading* overlay = Loading::loading;
    for (int step = 1; step <= kDoorFrames; ++step) {
        run.Frames(1);
        ASSERT_EQ(run.app->ActiveScene(), "GamePlay");
        EXPECT_FALSE(run.Hub().loadFirst);
        EXPECT_FALSE(overlay->txtLoading->ActiveSelf());
        EXPECT_NEAR(overlay->imgLeft->anchoredPosition.x, -360.0f * step / kDoorFrames, 1e-3) << step;
        EXPECT_NEAR(overlay->imgRight->anchoredPosition.x, 360.0f * step / kDoorFrames, 1e-3) << step;
    }
    EXPECT_EQ(overlay->imgLeft->anchoredPosition, overlay->startLeft);
    EXPECT_EQ(overlay->imgRight->anchoredPosition, overlay->startRight);
    EXPECT_EQ(Loading::loading, overlay);
    run.Frames(1);
    EXPECT_EQ(Loading::loading, nullptr);
    EXPECT_EQ(run.app->FindNode("Loading", true), nullptr);
    ASSERT_NE(GamePlayController::gamePlayController, nullptr);
    EXPECT_EQ(GamePlayController::gamePlayController->numberLevel, 0);
    EXPECT_EQ(store.GetInt("help_game", 0), 1);
    // The kept objects outlive the start-up scene.
    EXPECT_NE(SoundController::instance, nullptr);
    EXPECT_NE(PoolingManager::Instane, nullptr);
    EXPECT_NE(run.app->FindNode("Velk_Lib"), nullptr);
}

// The banner loads and shows while the caption runs; the doors still draw over all of it.
TEST(ShellLaunch, TheDoorsCoverTheBannerToo) {
    engine::MemoryStore store;
    store.SetInt("first_app", 1);
    Launch run(store);
    run.Start();
    run.Frames(1);
    GameConfig config;
    config.adLoadDelay = 0.5f;
    config.adLoadFailureRate = 0;
    GoogleMobilAdsController ads(*run.app, config, 7);
    ads.Init();
    run.Hub().StartRoutine(ads.RequestAds());
    run.Frames(60);
    ads.ShowBanner();
    run.Frames(1);
    ASSERT_NE(ads.bannerView->ShownStrip(), nullptr);
    ASSERT_NE(Loading::loading, nullptr);
    const auto& items = run.app->LastDrawList().items;
    auto isDoor = [](const engine::DrawItem& i) { return i.picture == "door_left" || i.picture == "door_right"; };
    auto firstDoor = std::find_if(items.begin(), items.end(), isDoor);
    ASSERT_NE(firstDoor, items.end());
    auto banner = std::find_if(items.begin(), items.end(), [](auto& i) { return i.picture.starts_with("ad_banner_"); });
    ASSERT_NE(banner, items.end());
    EXPECT_LT(banner, firstDoor) << "the banner is drawn over the doors";
}

// The first step of the door routine runs at once with the frame's own time, as it does when the
// screen asks from its creation step: `steps` counts it.
TEST(ShellLaunch, DoorsEndExactlyOpenWithLongFrames) {
    struct Case {
        float dt;
        int steps;
    };
    for (const Case c : {Case{0.1f, 3}, Case{0.3f, 1}, Case{1.0f / 30, 8}}) {
        engine::MemoryStore store;
        Launch run(store);
        run.Start();
        run.Frames(2, c.dt);
        Loading* overlay = Loading::loading;
        ASSERT_NE(overlay, nullptr);
        overlay->UnLoading();
        for (int step = 2; step <= c.steps; ++step) {
            EXPECT_GT(overlay->imgLeft->anchoredPosition.x, overlay->startLeft.x) << c.dt << " " << step;
            run.Frames(1, c.dt);
        }
        EXPECT_EQ(overlay->imgLeft->anchoredPosition, overlay->startLeft) << c.dt;
        EXPECT_EQ(overlay->imgRight->anchoredPosition, overlay->startRight) << c.dt;
        run.Frames(1, c.dt);
        EXPECT_EQ(Loading::loading, nullptr) << c.dt;
    }
}

TEST(ShellLaunch, DoorsOpenedEarlyStillLeaveTheFirstScreenLoadingOnTime) {
    engine::MemoryStore store;
    Launch run(store);
    run.Start();
    run.Frames(1);
    Loading::loading->UnLoading();
    run.Frames(kDoorFrames + 1);
    EXPECT_EQ(Loading::loading, nullptr);
    run.Frames(kCaptionFrames - kDoorFrames - 2);
    EXPECT_FALSE(run.app->SceneSwitchPending());
    run.Frames(1);
    EXPECT_TRUE(run.app->SceneSwitchPending());
    run.Frames(1);
    EXPECT_EQ(run.app->ActiveScene(), "GamePlay");
}

TEST(ShellLaunch, ScreenCreatedAfterTheLaunchLeavesTheOverlayAlone) {
    engine::MemoryStore store;
    Launch run(store);
    run.Start();
    run.Frames(1);
    run.Hub().loadFirst = false;
    Loading* overlay = Loading::loading;
    run.Frames(kCaptionFrames + 20);
    EXPECT_EQ(run.app->ActiveScene(), "GamePlay");
    EXPECT_EQ(Loading::loading, overlay);
    EXPECT_EQ(overlay->imgLeft->anchoredPosition, overlay->endLeft);
}

// An author's --level run: the board is up from the first frame, with no doors over it.
TEST(ShellLaunch, CommandLineLevelOpensGamePlayAtOnceWithoutTheDoors) {
    engine::MemoryStore store;
    Launch run(store);
    run.options.level = 0;
    run.Start();
    run.Frames(1);
    EXPECT_EQ(run.app->ActiveScene(), "GamePlay");
    ASSERT_NE(GamePlayController::gamePlayController, nullptr);
    EXPECT_EQ(GamePlayController::gamePlayController->numberLevel, 0);
    EXPECT_FALSE(run.Hub().loadFirst);
    EXPECT_EQ(Loading::loading, nullptr);
    EXPECT_EQ(run.Hub().firstScene, "GamePlay");
    ExpectFirstRunValues(store);
    run.Frames(200);
    EXPECT_EQ(run.app->ActiveScene(), "GamePlay") << "nothing else is loaded";
}

// On a fresh save a --level run stores the first-run values before its screen is built, so the
// screen shows them; level index 0 brings in the tutorial's hand as a normal first run does, and
// another level is not held by a tutorial it does not show.
TEST(ShellLaunch, CommandLineLevelOnAFreshSaveShowsTheFirstRunValues) {
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        engine::MemoryStore store;
        Launch run(store);
        run.options.level = level;
        if (level != 0) run.options.record = testmap::LevelFromMap({"1.", ".."});
        run.Start();
        run.Frames(1);
        ASSERT_NE(GamePlayController::gamePlayController, nullptr);
        const GamePlayController& board = *GamePlayController::gamePlayController;
        EXPECT_EQ(board.txtCoin->GetText(), "25");
        EXPECT_EQ(board.hint->txtNumberHint->GetText(), "5");
        EXPECT_TRUE(board.isSound);
        run.Frames(60);
        EXPECT_EQ(board.objHand->ActiveSelf(), level == 0);
        EXPECT_EQ(board.TutorialPending(), level == 0);
    }
}

// The slower loop, on an overlay without a hub: six captions of 0.5 s, then "Loading..." and Home;
// a caption loop after it keeps the slower pace.
TEST(ShellLaunch, SlowCaptionLoadsHomeAndKeepsItsPace) {
    engine::App app;
    servicesfake::FakeServices noHub;
    app.RegisterScene("Home", [&noHub](engine::App& a, engine::Node& root) { PlainHome::Build(a, root, noHub); });
    app.RegisterScene("Bare", [](engine::App&, engine::Node& root) { Loading::Create(root); });
    app.LoadSceneAsync("Bare");
    app.Frame(shelltest::kFrame);
    Loading* overlay = Loading::loading;
    ASSERT_NE(overlay, nullptr);
    overlay->StartRoutine(overlay->IsLoading());
    EXPECT_FLOAT_EQ(overlay->timeLoad, 0.5f);
    EXPECT_EQ(overlay->txtLoading->GetText(), "Loading.");
    for (int i = 0; i < 6 * 30 - 1; ++i) app.Frame(shelltest::kFrame);
    EXPECT_EQ(overlay->txtLoading->GetText(), "Loading..");
    EXPECT_FALSE(app.SceneSwitchPending());
    app.Frame(shelltest::kFrame);
    EXPECT_EQ(overlay->txtLoading->GetText(), "Loading...");
    app.Frame(shelltest::kFrame);
    EXPECT_EQ(app.ActiveScene(), "Home");
    EXPECT_FALSE(overlay->txtLoading->ActiveSelf()) << "this loop does not show the caption";

    overlay->StartRoutine(overlay->EffectTextLoading("Home"));
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(overlay->txtLoading->GetText(), "Loading") << i;
        app.Frame(shelltest::kFrame);
    }
    EXPECT_EQ(overlay->txtLoading->GetText(), "Loading.");
    Setting::ResetRunTime();
    SoundController::instance = nullptr;
}

// The closing path, unused by the launch: doors shut in 0.25 s, then the 2 s caption, then the load.
TEST(ShellLaunch, LoadingSceneClosesTheDoorsThenRunsTheCaptionAndLoads) {
    engine::App app;
    servicesfake::FakeServices noHub;
    app.RegisterScene("Home", [&noHub](engine::App& a, engine::Node& root) { PlainHome::Build(a, root, noHub); });
    app.RegisterScene("Bare", [](engine::App&, engine::Node& root) { Loading::Create(root); });
    app.LoadSceneAsync("Bare");
    app.Frame(shelltest::kFrame);
    Loading* overlay = Loading::loading;
    ASSERT_NE(overlay, nullptr);
    overlay->imgLeft->SetAnchoredPosition({-360, 0});
    overlay->imgRight->SetAnchoredPosition({360, 0});
    overlay->LoadingScene("Home");  // the first step runs at once, with the last frame's time
    for (int i = 1; i < kDoorFrames; ++i) app.Frame(shelltest::kFrame);
    EXPECT_EQ(overlay->imgLeft->anchoredPosition, overlay->endLeft);
    EXPECT_EQ(overlay->imgRight->anchoredPosition, overlay->endRight);
    EXPECT_FALSE(overlay->txtLoading->ActiveSelf());
    app.Frame(shelltest::kFrame);  // the closing routine starts the caption loop
    EXPECT_TRUE(overlay->txtLoading->ActiveSelf());
    for (int i = 0; i < kCaptionFrames; ++i) app.Frame(shelltest::kFrame);
    EXPECT_TRUE(app.SceneSwitchPending());
    app.Frame(shelltest::kFrame);
    EXPECT_EQ(app.ActiveScene(), "Home");
    Setting::ResetRunTime();
}

}  // namespace

// A screen built before the start-up made the hub (a fault in the order of a program's start)
// still gets a hub, which answers its services, and the log says so.
TEST(ShellLaunch, AScreenBuiltBeforeTheHubGetsOneAndTheLogSaysSo) {
    engine::MemoryStore store;
    store.SetInt("first_app", 1);
    Launch run(store);
    std::vector<std::string> log;
    const int listener =
        engine::Log::AddListener([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    StartUp::Launch(*run.app, store, run.options, false);
    run.app->LoadSceneAsync("Home");  // the plain home, without the start-up scene before it
    run.Frames(1);
    engine::Log::RemoveListener(listener);
    ASSERT_NE(Velk_Lib::velk_Lib, nullptr);
    EXPECT_EQ(run.app->ActiveScene(), "Home");
    EXPECT_NE(std::find(log.begin(), log.end(), "a screen was built before the hub was made"), log.end());
    run.app->FindNodeAs<PlainHome>("PlainHome", true)->BtnPlay();
    run.Frames(2);
    EXPECT_EQ(run.app->ActiveScene(), "GamePlay") << "the hub it got loads the next screen";
}
