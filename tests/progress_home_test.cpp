// The home screen: heading, pack buttons, the sliding pages, the options, the counters and buttons.
#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "progress/ButtonMenu.h"
#include "progress/CoinManager1.h"
#include "progress/HomeController.h"
#include "progress/Packs.h"
#include "settings/Setting.h"
#include "progress_screens.h"
#include "shell/Velk_Lib.h"

namespace progresstest {
namespace {

using Home = ProgressScreens;

// Expected label and lock of one pack button; a case lists just the packs it checks.
struct PackRow {
    int pack;
    std::string text;
    bool locked;
};

// levelCurrent is the frontier, the index of the next level to solve, so it also equals the number
// of levels completed.
struct HomeCase {
    int levelCurrent;
    std::string heading;
    std::vector<PackRow> packs;
};

TEST_F(Home, HeadingAndPacksFollowTheFrontier) {
    // The frontier splits into pack and level by 48: 50 = 1 * 48 + 2 gives pack 1, "Level - 3" and
    // "2/48", with pack 0 full and pack 2 locked. 96 falls exactly on a pack's start, so pack 2 is
    // open at "0/48". 383 = 7 * 48 + 47 leaves pack 7 at "47/48". Pack 8 reads "Soon" and is
    // locked even then.
    const HomeCase cases[] = {
        {0,
         "Pale Harbor\n<size=25>Level - 1</size>",
         {{0, "0/48", false}, {1, "0/48", true}, {4, "0/48", true}, {7, "0/48", true}, {8, "Soon", true}}},
        {96, "Moss Terrace\n<size=25>Level - 1</size>", {{0, "48/48", false}, {1, "48/48", false}, {2, "0/48", false},
                                                         {3, "0/48", true}, {8, "Soon", true}}},
        {50, "Cinder Field\n<size=25>Level - 3</size>", {{0, "48/48", false}, {1, "2/48", false}, {2, "0/48", true}}},
        {383, "Copper Marsh\n<size=25>Level - 48</size>", {{6, "48/48", false}, {7, "47/48", false}, {8, "Soon", true}}},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE("level_current " + std::to_string(c.levelCurrent));
        // Zero is tested with the key absent, as in a fresh store, so the default is covered too.
        if (c.levelCurrent == 0) {
            BootHome();
        } else {
            BootHome({{"level_current", c.levelCurrent}});
        }
        EXPECT_EQ(TextOf("txtNamePack"), c.heading);
        EXPECT_EQ(Setting::LEVEL_SELECTED, c.levelCurrent);
        EXPECT_EQ(Setting::PACK_SELECTED, c.levelCurrent / 48);
        for (const PackRow& p : c.packs) {
            const std::string key = std::to_string(p.pack);
            auto* button = FindAs<Packs>("Packs:" + key);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(TextOf("txtNumberlevel:" + key), p.text) << "pack " << p.pack;
            EXPECT_EQ(button->locked, p.locked) << "pack " << p.pack;
            EXPECT_EQ(button->objLock->ActiveSelf(), p.locked) << "pack " << p.pack;
        }
        // Each case needs its own app and an empty store, or a key from the case before would
        // still count. The app goes first, and Setting lets go of the store before it is emptied.
        // The fixture's own TearDown at the end then finds no app, which reset() allows.
        TearDown();
        store = {};
    }
}

TEST_F(Home, LockedPackAnswersWithANoticeAndAnOpenPackOpensLevelSelect) {
    BootHome({{"level_current", 50}});
    Click("Packs:2");
    Frames(40);
    EXPECT_EQ(Notice(), "You must unlock levels in order.");
    // Still the pack that goes with the frontier, 50 / 48 = 1: a locked button must neither change
    // the selection nor start a scene switch.
    EXPECT_EQ(Setting::PACK_SELECTED, 1);
    EXPECT_FALSE(app->SceneSwitchPending());
    Click("Packs:0");
    EXPECT_EQ(Setting::PACK_SELECTED, 0);
    ASSERT_TRUE(RunUntilScene("Level"));
}

// The strip's resting place is the menu index times 720 units: 1 rests at 720, -1 at -720 and 2 at
// 1440. The highlight, the button sizes and the hide colour change within the click; the strip and
// the icons get there over time, so their end values are checked after 60 frames.
TEST_F(Home, MenuSlidesTheStripAndHighlightsItsButton) {
    BootHome();
    auto* home = HomeController::Instance;
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->index, 0);
    EXPECT_EQ(home->btnSelected, home->btnHome);
    Click("BtnMenu:1");
    EXPECT_EQ(home->menu, Menu::Pack);
    EXPECT_EQ(home->btnSelected, home->btnPack);
    EXPECT_EQ(home->btnPack->sizeDelta, ButtonMenu::kShownSize);
    EXPECT_EQ(home->btnHome->sizeDelta, ButtonMenu::kHiddenSize);
    EXPECT_EQ(home->btnHome->imgBtn->color, home->btnHome->hideColor);
    // One frame short of the slide's second the strip must still be on its way, which pins the
    // duration and not just the end.
    Frames(59);
    EXPECT_LT(home->rtContent->anchoredPosition.x, 720.0f);
    Frames(1);  // one second
    EXPECT_EQ(home->rtContent->anchoredPosition.x, 720.0f);
    EXPECT_FLOAT_EQ(home->btnPack->rtIcon->LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(home->btnHome->rtIcon->LocalScale().x, 0.8f);
    EXPECT_EQ(home->btnPack->rtIcon->anchoredPosition, engine::Vec2(0, 28));

    Click("BtnMenu:-1");
    Frames(60);
    EXPECT_EQ(home->menu, Menu::Quest);
    EXPECT_EQ(home->rtContent->anchoredPosition.x, -720.0f);
    Click("BtnMenu:2");
    Frames(60);
    EXPECT_EQ(home->menu, Menu::Setting);
    EXPECT_EQ(home->rtContent->anchoredPosition.x, 1440.0f);
}

TEST_F(Home, PressingTheShownPageAgainDoesNothing) {
    BootHome();
    auto* home = HomeController::Instance;
    Click("BtnMenu:1");
    Frames(60);
    const int sounds = ButtonSounds();
    Click("BtnMenu:1");
    EXPECT_EQ(ButtonSounds(), sounds);
    // KillTweens returns how many tweens it stopped. Zero on the strip and on the icon shows that
    // the second press started none, even one that would end where it began.
    EXPECT_EQ(engine::KillTweens(*home->rtContent), 0);
    EXPECT_EQ(engine::KillTweens(*home->btnPack->rtIcon), 0);
    EXPECT_EQ(home->btnSelected, home->btnPack);
    EXPECT_EQ(home->rtContent->anchoredPosition.x, 720.0f);
}

TEST_F(Home, OptionsShowTheStoreAndATogglesStoresOnlyItsOwnKey) {
    // The two options start with opposite values, so a label that read the wrong key or a toggle
    // that wrote both would show.
    BootHome({}, {{"sound", "ON"}, {"music", "OFF"}});
    auto* home = HomeController::Instance;
    EXPECT_EQ(TextOf("txtSound"), "Sound On");
    EXPECT_EQ(TextOf("txtMusic"), "Music Off");
    // Picture 1 is the on state and picture 0 the off state; each mute flag is the opposite of its
    // stored option.
    EXPECT_EQ(home->imgSound->picture, home->spriteSound[1]);
    EXPECT_EQ(home->imgMusic->picture, home->spriteMusic[0]);
    EXPECT_TRUE(app->Music().Mute());
    EXPECT_FALSE(app->Effects().Mute());

    Click("ButtonMusic");
    EXPECT_EQ(store.GetString("music", ""), "ON");
    EXPECT_EQ(store.GetString("sound", ""), "ON");
    EXPECT_EQ(TextOf("txtMusic"), "Music On");
    EXPECT_FALSE(app->Music().Mute());
    Click("ButtonSound");
    EXPECT_EQ(store.GetString("sound", ""), "OFF");
    EXPECT_EQ(store.GetString("music", ""), "ON");
    EXPECT_EQ(TextOf("txtSound"), "Sound Off");
    EXPECT_EQ(home->imgSound->picture, home->spriteSound[0]);
    EXPECT_TRUE(app->Effects().Mute());
}

// The stored choice holds from the launch; the page slide takes a quarter of its second with it.
TEST_F(Home, ReducedMotionIsStoredAndShortensThePageSlide) {
    BootHome({}, {{"reduced_motion", "ON"}});
    auto* home = HomeController::Instance;
    EXPECT_TRUE(app->Tweens().ReducedMotion());
    EXPECT_EQ(TextOf("txtMotion"), "Motion: Reduced");
    EXPECT_EQ(home->imgMotion->picture, "btn_motion_reduced");
    Click("BtnMenu:1");
    // A quarter of 60 frames is 15, so after 14 the strip is still short of the end. With full
    // motion the slide further down takes all 60 again.
    Frames(14);
    EXPECT_LT(home->rtContent->anchoredPosition.x, 720.0f);
    Frames(1);
    EXPECT_EQ(home->rtContent->anchoredPosition.x, 720.0f);

    Click("ButtonMotion");
    EXPECT_EQ(store.GetString("reduced_motion", ""), "OFF");
    EXPECT_EQ(TextOf("txtMotion"), "Motion: Full");
    EXPECT_FALSE(app->Tweens().ReducedMotion());
    Click("BtnMenu:-1");
    Frames(59);
    EXPECT_GT(home->rtContent->anchoredPosition.x, -720.0f);
    Frames(1);
    EXPECT_EQ(home->rtContent->anchoredPosition.x, -720.0f);
    Click("ButtonMotion");
    EXPECT_EQ(store.GetString("reduced_motion", ""), "ON");
}

// No option key is set here. A missing reduced_motion counts as off as well, which reads "Motion:
// Full".
TEST_F(Home, UnsetOptionsReadAsOff) {
    BootHome();
    EXPECT_EQ(TextOf("txtSound"), "Sound Off");
    EXPECT_EQ(TextOf("txtMusic"), "Music Off");
    EXPECT_EQ(TextOf("txtMotion"), "Motion: Full");
    EXPECT_FALSE(app->Tweens().ReducedMotion());
}

TEST_F(Home, RewardCountsTheCounterUpOneAFrame) {
    BootHome({{"coin_current", 25}, {"hint", 5}});
    EXPECT_EQ(TextOf("txtCoin"), "25");
    EXPECT_EQ(TextOf("txtHint"), "5");
    HomeController::Instance->UpdateCoin(10);
    // The store has the whole reward at once, while the text shows 26 before a frame has run. Nine
    // more steps lead to 35: 34 after 8 frames, 35 after the ninth.
    EXPECT_EQ(store.GetInt("coin_current", 0), 35);
    EXPECT_EQ(TextOf("txtCoin"), "26");
    // Its steps foreseen as it starts, for the page to render ahead.
    const std::vector<std::string>& steps = dynamic_cast<engine::Text*>(Find("txtCoin"))->Foreseen();
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps.front(), "26");
    EXPECT_EQ(steps.back(), "35");
    Frames(8);
    EXPECT_EQ(TextOf("txtCoin"), "34");
    Frames(1);
    EXPECT_EQ(TextOf("txtCoin"), "35");
    HomeController::Instance->UpdateHint(1);
    EXPECT_EQ(store.GetInt("hint", 0), 6);
    EXPECT_EQ(TextOf("txtHint"), "6");
}

TEST_F(Home, PlayOpensTheNextLevel) {
    BootHome({{"level_current", 50}});
    Click("BtnPlay");
    ASSERT_TRUE(RunUntilScene("GamePlay"));
    // The frontier from the store is the level played; the player picks none.
    EXPECT_EQ(Setting::LEVEL_SELECTED, 50);
}

TEST_F(Home, TutorialRateAndExit) {
    BootHome();
    Velk_Lib* hub = Velk_Lib::velk_Lib;
    app->GetInput().PressKey(engine::Key::Back);  // before any tutorial: nothing
    Frames(1);
    EXPECT_EQ(app->ActiveScene(), "Home");
    Click("BtnTutorial");
    // The panel slides for half a second, 30 frames; the frame or two on top lets the slide finish
    // before its state is read.
    Frames(31);
    EXPECT_TRUE(hub->isShowTutorial);
    EXPECT_TRUE(hub->objTutorial->ActiveSelf());
    app->GetInput().PressKey(engine::Key::Back);
    Frames(32);
    EXPECT_FALSE(hub->objTutorial->ActiveSelf());
    EXPECT_EQ(app->ActiveScene(), "Home");

    Click("BtnRate");
    EXPECT_EQ(store.GetInt("rate_app", 0), 1);
    EXPECT_EQ(platform.opened.size(), 1u);
    EXPECT_FALSE(platform.quitRequested);
    Click("BtnExitGame");
    EXPECT_TRUE(platform.quitRequested);
}

// The back key slides the panel away only while it is up: pressed again after it closed, it does
// not start a second slide that would take down the panel the player opens next.
TEST_F(Home, TheBackKeyAfterThePanelClosedLeavesTheNextOpeningAlone) {
    BootHome();
    Velk_Lib* hub = Velk_Lib::velk_Lib;
    Click("BtnTutorial");
    Frames(31);
    app->GetInput().PressKey(engine::Key::Back);
    Frames(32);
    ASSERT_FALSE(hub->objTutorial->ActiveSelf());
    app->GetInput().PressKey(engine::Key::Back);
    Frames(1);
    Click("BtnTutorial");
    // Sixty frames are twice the slide's length, so a slide-out started by the stray key press
    // would have ended by now and hidden the panel.
    Frames(60);
    EXPECT_TRUE(hub->objTutorial->ActiveSelf());
    EXPECT_EQ(hub->rtTutorial->anchoredPosition, (engine::Vec2{0, 0}));
}

// The panel is the home screen's: leaving the screen (here by a script's press on Play) drops it,
// so it never covers the next screen's popups.
TEST_F(Home, LeavingTheHomeScreenDropsTheHowToPlayPanel) {
    BootHome();
    Velk_Lib* hub = Velk_Lib::velk_Lib;
    Click("BtnTutorial");
    // Ten frames in, the 30-frame slide is still running, so leaving has to stop the tween as well
    // as hide the panel.
    Frames(10);
    ASSERT_TRUE(hub->objTutorial->ActiveSelf());
    HomeController::Instance->BtnPlay();
    ASSERT_TRUE(RunUntilScene("GamePlay"));
    EXPECT_FALSE(hub->objTutorial->ActiveSelf());
    EXPECT_EQ(hub->rtTutorial->anchoredPosition, (engine::Vec2{0, 1280}));
    Frames(40);
    EXPECT_FALSE(hub->objTutorial->ActiveSelf()) << "no tween brings it back";
}

// Each grant is guarded by a string key. The first coin call stores 50 and sets GetCoinFirst to
// "true", so the second call's 7 is not added. With GetBoostFirst at "true" the 9 stays; with
// "false" the grant runs and sets the count to 3, replacing the 9 rather than adding to it.
TEST_F(Home, CoinManagerGrantsOnce) {
    BootHome();
    auto* grants = FindAs<CoinManager1>("CoinManager1");
    ASSERT_NE(grants, nullptr);
    grants->GetCoinFirstTime(grants->coin);
    grants->GetCoinFirstTime(7);
    EXPECT_EQ(store.GetInt("Coin", 0), 50);
    EXPECT_EQ(store.GetString("GetCoinFirst", ""), "true");
    store.SetInt("ITEM_BREAK", 9);
    store.SetString("GetBoostFirst", "true");
    grants->GetBoostFirstTime();
    EXPECT_EQ(store.GetInt("ITEM_BREAK", 0), 9);
    store.SetString("GetBoostFirst", "false");
    grants->GetBoostFirstTime();
    for (const char* key : {"ITEM_BREAK", "CROSS_BREAK", "BOMB_BREAK", "SPECIAL_BREAK"}) EXPECT_EQ(store.GetInt(key, 0), 3);
    for (const char* key : {"THUNDER_BREAK", "COMBO_THREE_THUNDER", "COMBO_THUNDER_BOMB"}) EXPECT_EQ(store.GetInt(key, 0), 1);
}

// A value without a pack gives an empty name. Frost Canyon is pack 8, the last, so 9 and -1 are
// the nearest values outside at either end.
TEST(HomeNames, PackNames) {
    EXPECT_EQ(HomeController::NamePack(Pack::Pale_Harbor), "Pale Harbor");
    EXPECT_EQ(HomeController::NamePack(Pack::Glass_Ridge), "Glass Ridge");
    EXPECT_EQ(HomeController::NamePack(Pack::Frost_Canyon), "Frost Canyon");
    EXPECT_EQ(HomeController::NamePack(static_cast<Pack>(9)), "");
    EXPECT_EQ(HomeController::NamePack(static_cast<Pack>(-1)), "");
}

}  // namespace
}  // namespace progresstest
