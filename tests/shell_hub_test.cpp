// The hub's operations after the launch: scene loads behind the overlay, the store pages, the
// notice popup, the button bounce, the tutorial panel and the two small widgets.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "shell/HowToPlay.h"
#include "shell/NotifyPopup.h"
#include "shell/OnClickButton.h"
#include "shell/RotateObject.h"
#include "shell_test_util.h"

namespace {

using shelltest::Launch;

// A later run, settled on the home screen with the doors gone.
class ShellHub : public ::testing::Test {
protected:
    // Declared before the launch that is built on it, so it is destroyed after it; a test can also
    // read the store at any time to see what the hub wrote.
    engine::MemoryStore store;
    std::unique_ptr<Launch> run;

    void SetUp() override {
        // The marker of a finished first run. With it set the launch heads for Home; without it
        // the first-run values would be stored and GamePlay opened.
        store.SetInt("first_app", 1);
        run = std::make_unique<Launch>(store);
        GameConfig config;
        config.storeAppBase = "https://store.test/app?id=";
        config.storeDeveloperBase = "https://store.test/dev?id=";
        config.packageName = "org.test.pkg";
        config.nameDeveloper = "Test Dev";
        // The options have to be complete before Start, so the configuration with the store
        // addresses goes in here.
        run->options.config = config;
        run->Start();
        // 120 frames of caption (8 steps of 0.25 s) and one more bring the run to the load
        // request's frame. In the next 16 the scene switches, the doors open over 15 frames and
        // the overlay goes, so all is settled at frame 137.
        run->Frames(120 + 1 + 16);
        ASSERT_EQ(run->app->ActiveScene(), "Home");
        ASSERT_EQ(Loading::loading, nullptr);
    }
    void TearDown() override { run.reset(); }
    Velk_Lib& Hub() { return run->Hub(); }
};

// A screen that reports its start only when told to, as a slow screen would.
class LateScreen : public engine::Node {
public:
    // Static because the scene's builder makes the node during a later frame, when the test holds
    // no pointer to it. It outlives a test, so the test using it sets it to false at both ends.
    static inline bool report = false;
    // Reports in every frame while the flag is set; repeats are harmless because a report with no
    // load pending changes nothing.
    void Update(float) override {
        if (report && Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->UnloadScene();
    }
};

TEST_F(ShellHub, LoadSceneKeepsTheOverlayUpUntilTheNewScreenReports) {
    LateScreen::report = false;
    run->app->RegisterScene("Late", [](engine::App&, engine::Node& root) { root.CreateChild<LateScreen>("Late"); });
    EXPECT_FALSE(Hub().objLoading->ActiveSelf());
    // Differs in case from the registered "Late": the lookup ignores case, and the active scene
    // carries the registered spelling.
    Hub().LoadScene("LATE");
    EXPECT_TRUE(Hub().objLoading->ActiveSelf());
    // The scene has switched long before ten frames are over, so an overlay still up here is
    // waiting for the report and not for the switch.
    run->Frames(10);
    EXPECT_EQ(run->app->ActiveScene(), "Late");
    EXPECT_TRUE(Hub().objLoading->ActiveSelf());
    LateScreen::report = true;
    run->Frames(1);
    EXPECT_FALSE(Hub().objLoading->ActiveSelf());
    EXPECT_FALSE(Hub().LoadScenePending());
    LateScreen::report = false;
}

TEST_F(ShellHub, ScreensWithAnEntryTakeTheOverlayDownInTheirFirstFrame) {
    Hub().LoadScene("GamePlay");
    // A single frame covers both the switch and the new screen's own report.
    run->Frames(1);
    EXPECT_EQ(run->app->ActiveScene(), "GamePlay");
    EXPECT_FALSE(Hub().objLoading->ActiveSelf());
    // Nothing pending: a second report, and one from a screen shown by other means, change nothing.
    Hub().objLoading->SetActive(true);
    Hub().UnloadScene();
    EXPECT_TRUE(Hub().objLoading->ActiveSelf());
}

TEST_F(ShellHub, LoadSceneOfAnUnknownNameDoesNotLeaveTheOverlayUp) {
    Hub().LoadScene("Nowhere");
    // Checked before any frame runs: the failed load is settled within the call itself, and Home
    // stays the active scene.
    EXPECT_FALSE(Hub().objLoading->ActiveSelf());
    EXPECT_FALSE(Hub().LoadScenePending());
    run->Frames(2);
    EXPECT_EQ(run->app->ActiveScene(), "Home");
}

TEST_F(ShellHub, RateAndNewAppOpenTheConfiguredPagesAndStoreTheirMarks) {
    Hub().Rate();
    EXPECT_EQ(store.GetInt("rate_app", 0), 1);
    Hub().NewApp();
    EXPECT_EQ(store.GetInt("KEY_NEW_APP", 0), 1);
    // Each address is the configured base with the package name or developer name appended as it
    // stands; the space in "Test Dev" is not escaped.
    EXPECT_EQ(run->platform.opened, (std::vector<std::string>{"https://store.test/app?id=org.test.pkg",
                                                              "https://store.test/dev?id=Test Dev"}));
    run->platform.reachable = false;
    EXPECT_FALSE(Hub().IsInternetConnection());
    run->platform.reachable = true;
    EXPECT_TRUE(Hub().IsInternetConnection());
}

TEST_F(ShellHub, NoticeShowsOneMessageAtATimeAndClosesOnOK) {
    NotifyPopup& notify = *Hub().notify;
    EXPECT_FALSE(notify.ActiveSelf());
    notify.ShowNotify("Not enought coin");
    EXPECT_TRUE(notify.ActiveSelf());
    EXPECT_EQ(notify.objPopup->LocalScale().x, 0.0f);
    // The popup grows from scale 0 to 1 in 30 frames, half a second, and must land on exactly 1 in
    // the last of them.
    run->Frames(29);
    EXPECT_NE(notify.objPopup->LocalScale().x, 1.0f);
    run->Frames(1);
    EXPECT_EQ(notify.objPopup->LocalScale().x, 1.0f);
    notify.ShowNotify("Coming Soon...");
    // A message that arrives while another is up is dropped, not queued: the old text stays and
    // does not give way after the close either.
    EXPECT_EQ(notify.txtNotify->GetText(), "Not enought coin");

    auto* ok = run->app->FindNodeAs<engine::Button>("BtnOK");
    ASSERT_NE(ok, nullptr);
    ok->Click();
    run->Frames(29);
    notify.ShowNotify("Please restart the game!");  // still closing: dropped
    // isShow stays true through the 30 closing frames and falls together with the node's active
    // state, so it is what a new message has to wait for.
    EXPECT_TRUE(notify.isShow);
    run->Frames(1);
    EXPECT_FALSE(notify.isShow);
    EXPECT_FALSE(notify.ActiveSelf());
    EXPECT_EQ(notify.txtNotify->GetText(), "Not enought coin");

    notify.ShowNotify("Please restart the game!");
    EXPECT_EQ(notify.txtNotify->GetText(), "Please restart the game!");
}

// First half 1 -> 1.15, second back to 1, 0.125 s each, ending exactly at rest.
TEST_F(ShellHub, BounceReachesItsPeakAndEndsExactlyAtRest) {
    // The step lengths test the clamping. Steps of 0.05 s do not divide a 0.125 s leg evenly, and
    // 0.3 s is longer than both legs together, yet the scale must still touch 1.15 and finish at
    // exactly 1. The same button serves each round, so any leftover would spoil the next.
    for (float dt : {1.0f / 60, 0.05f, 0.3f}) {
        engine::Node* obj = run->app->FindNode("BtnPlay");
        ASSERT_NE(obj, nullptr);
        float peak = 0;
        Hub().ScaleButton(obj);  // its first step runs at once, with the last frame's time
        for (int i = 0; i < 40; ++i) {
            // Sampled before the frame runs, so the step made inside ScaleButton is seen as well.
            peak = std::max(peak, obj->LocalScale().x);
            run->Frames(1, dt);
        }
        EXPECT_FLOAT_EQ(peak, 1.15f) << dt;
        EXPECT_EQ(obj->LocalScale().x, 1.0f) << dt;
        EXPECT_EQ(obj->LocalScale().y, 1.0f) << dt;
    }
}

TEST_F(ShellHub, BounceOfADestroyedButtonStops) {
    engine::Node* obj = run->app->Spawn("Doomed");
    Hub().ScaleButton(obj);
    obj->Destroy();
    // Twenty frames are a third of a second, longer than the 0.25 s bounce, so the routine gets
    // every chance to touch the destroyed node and must have let go of it.
    run->Frames(20);
    EXPECT_EQ(run->app->FindNode("Doomed", true), nullptr);
}

TEST_F(ShellHub, TutorialPanelSlidesInAndOutAndWaitsAboveTheScreen) {
    Hub().ShowTutorial();
    EXPECT_TRUE(Hub().objTutorial->ActiveSelf());
    EXPECT_TRUE(Hub().isShowTutorial);
    run->Frames(30);
    EXPECT_EQ(Hub().rtTutorial->anchoredPosition.y, 0.0f);
    Hub().HideTutorial();
    run->Frames(29);
    // The panel stays active for the whole slide out; only the thirtieth frame hides it, at 1280
    // above its shown place.
    EXPECT_TRUE(Hub().objTutorial->ActiveSelf());
    run->Frames(1);
    EXPECT_FALSE(Hub().objTutorial->ActiveSelf());
    EXPECT_EQ(Hub().rtTutorial->anchoredPosition, (engine::Vec2{0, 1280}));
    // Hiding the hidden panel moves it out of sight and leaves it hidden, ready above.
    Hub().HideTutorial();
    // Long enough for a full slide, so a routine started on the hidden panel would have ended and
    // shown its effect.
    run->Frames(30);
    EXPECT_FALSE(Hub().objTutorial->ActiveSelf());
    EXPECT_EQ(Hub().rtTutorial->anchoredPosition, (engine::Vec2{0, 1280}));
    EXPECT_TRUE(Hub().isShowTutorial);
}

// One page per kind and one for the keys, each with its own picture; the panel opens on the first
// page every time.
TEST_F(ShellHub, HowToPlayHasAPageWithAPicturePerKindAndOpensOnTheFirst) {
    HowToPlay* pages = Hub().howToPlay;
    ASSERT_NE(pages, nullptr);
    const std::vector<std::string> titles = {"Numbered Blocks", "Stop Blocks", "Fire Blocks", "Bonsai",
                                             "Direction Tiles", "Keyboard"};
    const std::vector<std::string> pictures = {"howto_numbered", "howto_stop", "howto_fire", "howto_bonsai",
                                               "howto_direction", "howto_keys"};
    Hub().ShowTutorial();
    for (size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(pages->txtTitleHelp->GetText(), titles[i]);
        EXPECT_EQ(pages->imgHowTo->picture, pictures[i]);
        EXPECT_FALSE(pages->txtHowTo->GetText().empty());
        EXPECT_EQ(pages->txtPage->GetText(), std::to_string(i + 1) + " / 6");
        EXPECT_EQ(pages->btnPrevious->ActiveSelf(), i > 0);
        EXPECT_EQ(pages->btnNext->ActiveSelf(), i + 1 < titles.size());
        // Also called on the last page, where there is nowhere to go: six calls for six pages
        // leave the index at 5.
        pages->BtnNext();
    }
    EXPECT_EQ(pages->PageIndex(), 5) << "the last page stays";
    pages->BtnPrevious();
    EXPECT_EQ(pages->txtTitleHelp->GetText(), "Direction Tiles");
    Hub().HideTutorial();
    run->Frames(30);
    // The panel was left on "Direction Tiles", index 4, so the first title after reopening shows
    // that the page is reset and not remembered.
    Hub().ShowTutorial();
    EXPECT_EQ(pages->txtTitleHelp->GetText(), "Numbered Blocks");
}

TEST_F(ShellHub, SecondHubDestroysItselfAndTheFirstStays) {
    Velk_Lib* first = &Hub();
    run->app->Spawn<Velk_Lib>("Velk_Lib");
    run->Frames(2);
    EXPECT_EQ(Velk_Lib::velk_Lib, first);
    int hubs = 0;
    run->app->ForEachNode([&hubs](engine::Node& n) {
        // Counts by type and not by name, so a surviving second hub is found whatever it is
        // called.
        hubs += dynamic_cast<Velk_Lib*>(&n) ? 1 : 0;
        return true;
    });
    EXPECT_EQ(hubs, 1);
}

// Two legs of 0.125 s: 15 frames from the click, growing towards 1.25 and back exactly to rest.
TEST_F(ShellHub, ClickBounceGrowsToItsPeakAndBack) {
    auto* button = run->app->FindNodeAs<engine::Button>("BtnPlay");
    ASSERT_NE(button, nullptr);
    // Clears the button's own action so that the click starts nothing but the bounce. It must come
    // before Attach, which would otherwise lose its listener too.
    button->onClick.RemoveAllListeners();
    OnClickButton::Attach(*button);
    button->Click();
    float peak = 0;
    for (int i = 0; i < 14; ++i) {
        run->Frames(1);
        peak = std::max(peak, button->LocalScale().x);
        EXPECT_GT(button->LocalScale().x, 1.0f) << i;
    }
    // A range and not one value, since a leg of 0.125 s is 7.5 frames and does not end on a whole
    // frame.
    EXPECT_GT(peak, 1.2f);
    EXPECT_LE(peak, 1.25f);
    run->Frames(1);
    EXPECT_EQ(button->LocalScale().x, 1.0f);
}

TEST_F(ShellHub, SpinnerTurnsOnlyWhileShown) {
    auto* spinner = run->app->FindNodeAs<RotateObject>("imgSpinner", true);
    ASSERT_NE(spinner, nullptr);
    Hub().objLoading->SetActive(true);
    run->Frames(30);
    // A full turn of -360 degrees takes one second, so 30 frames give -180. The angle is not
    // wrapped: 60 more frames after the pause lead to -540.
    EXPECT_NEAR(spinner->LocalRotation(), -180.0f, 1e-3);
    Hub().objLoading->SetActive(false);
    run->Frames(10);
    // Ten frames of turning would have added -60 degrees; hidden, the spinner keeps its angle.
    EXPECT_NEAR(spinner->LocalRotation(), -180.0f, 1e-3);
    Hub().objLoading->SetActive(true);
    run->Frames(60);
    EXPECT_NEAR(spinner->LocalRotation(), -540.0f, 1e-3) << "a fresh turn from where it stopped";
}

}  // namespace
