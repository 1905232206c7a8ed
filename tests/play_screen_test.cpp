// The screen around the board: the sound toggle, help text and video offer, the coin count-up,
// the tall-screen correction and the animation clock.
#include <gtest/gtest.h>

#include "play_fixture.h"
#include "shell/HowToPlay.h"

namespace {

using playtest::PlayTest;

TEST_F(PlayTest, OneToggleForSoundAndMusic) {
    store.SetString(Setting::KEY_SOUND, "OFF");
    store.SetString(Setting::KEY_MUSIC, "ON");
    OpenMap({"1."}, 2);
    SoundController& sound = *SoundController::instance;
    EXPECT_TRUE(board->isSound);
    EXPECT_EQ(board->imgSound->picture, "btn_sound_on");
    EXPECT_TRUE(sound.sound->Mute());
    EXPECT_FALSE(sound.music->Mute());
    Press("ButtonSound");
    EXPECT_FALSE(board->isSound);
    EXPECT_EQ(board->imgSound->picture, "btn_sound_off");
    EXPECT_TRUE(sound.sound->Mute());
    EXPECT_TRUE(sound.music->Mute());
    EXPECT_EQ(store.GetString(Setting::KEY_SOUND, ""), "OFF");
    EXPECT_EQ(store.GetString(Setting::KEY_MUSIC, ""), "OFF");
    Press("ButtonSound");
    EXPECT_FALSE(sound.sound->Mute());
    EXPECT_FALSE(sound.music->Mute());
    EXPECT_EQ(store.GetString(Setting::KEY_SOUND, ""), "ON");
    EXPECT_EQ(store.GetString(Setting::KEY_MUSIC, ""), "ON");
}

TEST_F(PlayTest, MissingSoundKeysTurnEverythingOff) {
    OpenMap({"1."}, 2);
    EXPECT_FALSE(board->isSound);
    EXPECT_EQ(board->imgSound->picture, "btn_sound_off");
    EXPECT_TRUE(SoundController::instance->sound->Mute());
    EXPECT_TRUE(SoundController::instance->music->Mute());
}

TEST_F(PlayTest, HelpTextShownAndNoVideoOfferThen) {
    Velk_Lib::velk_Lib->dataHelp[3] = "Fire melts ice.";
    videoLoaded = true;
    OpenMap({"1."}, 3);
    EXPECT_TRUE(board->isTexHelp);
    EXPECT_TRUE(board->objHelp->ActiveSelf());
    EXPECT_EQ(board->txtHelp->GetText(), "Fire melts ice.");
    Frames(120);
    EXPECT_FALSE(board->objWatchVideoReward->ActiveSelf());
}

// A tap on the help text opens How to Play on the page of the board's one special kind (the first
// page for numbered blocks alone or a mix); the back key closes it before the exit popup, and
// the next screen finds it gone.
TEST_F(PlayTest, TappingTheHelpTextOpensHowToPlayOnTheLevelsKind) {
    struct Case {
        std::vector<std::string> map;
        int page;
    };
    const Case cases[] = {{{"1.", "1."}, 0},       {{"S..", "1.."}, 1}, {{"1.f", "1.."}, 2},
                          {{"1B.", "1.B"}, 3},     {{"1>.", "1.^"}, 4}, {{"1F.", "1.<"}, 0}};
    Velk_Lib& hub = *Velk_Lib::velk_Lib;
    ASSERT_NE(hub.objTutorial, nullptr);
    hub.dataHelp[3] = "Fire melts ice.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map.front());
        OpenMap(c.map, 3);
        EXPECT_FALSE(hub.objTutorial->ActiveSelf()) << "dropped with the screen before";
        Press("BtnHowToPlay");
        Frames(30);  // the panel's half-second slide
        ASSERT_TRUE(hub.objTutorial->ActiveSelf());
        EXPECT_EQ(hub.howToPlay->PageIndex(), c.page);
        EXPECT_EQ(hub.howToPlay->txtTitleHelp->GetText(), HowToPlay::Pages()[c.page].title);
    }
    Back();
    Frames(30);
    EXPECT_FALSE(hub.objTutorial->ActiveSelf());
    EXPECT_EQ(board->popupShow, PopupShow::none);
    Back();
    Frames(40);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
}

TEST_F(PlayTest, VideoOfferOnOddIndicesAsSoonAsAVideoIsReady) {
    OpenMap({"1."}, 4);
    videoLoaded = true;
    Frames(120);
    EXPECT_FALSE(board->objHelp->ActiveSelf());
    EXPECT_FALSE(board->objWatchVideoReward->ActiveSelf());

    videoLoaded = false;
    OpenMap({"1."}, 5);
    Frames(90);  // polled at start, 1 s and 2 s after
    videoLoaded = true;
    Frames(29);
    EXPECT_FALSE(board->objWatchVideoReward->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(board->objWatchVideoReward->ActiveSelf());
}

TEST_F(PlayTest, CoinsCountUpOneAFrameButAreStoredAtOnce) {
    store.SetInt(Setting::COIN_CURRENT, 25);
    OpenMap({"1."}, 2);
    EXPECT_EQ(board->txtCoin->GetText(), "25");
    board->UpdateCoin(10);
    EXPECT_EQ(store.GetInt(Setting::COIN_CURRENT, 0), 35);
    // Its steps foreseen as it starts, for the page to render ahead.
    std::vector<std::string> steps;
    for (int shown = 26; shown <= 35; ++shown) steps.push_back(std::to_string(shown));
    EXPECT_EQ(board->txtCoin->Foreseen(), steps);
    for (int shown = 26; shown <= 35; ++shown) {
        EXPECT_EQ(board->txtCoin->GetText(), std::to_string(shown));
        Frames(1);
    }
    EXPECT_EQ(board->txtCoin->GetText(), "35");
    board->UpdateCoin(-5);  // a loss shows at once
    EXPECT_EQ(board->txtCoin->GetText(), "30");
}

TEST_F(PlayTest, HintRewardStoresAndRefreshesTheBadge) {
    store.SetInt(Setting::HINT, 0);
    OpenMap({"1."}, 2);
    EXPECT_FALSE(app->FindNode("objNumberHint", true)->ActiveSelf());
    board->UpdateHint(1);
    EXPECT_EQ(store.GetInt(Setting::HINT, 0), 1);
    EXPECT_TRUE(app->FindNode("objNumberHint", true)->ActiveSelf());
    EXPECT_EQ(TextOf("txtNumberHint")->GetText(), "1");
    // The badge foresaw the count it shows now, and foresees the next one (the page renders them ahead).
    EXPECT_EQ(TextOf("txtNumberHint")->Foreseen(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(PlayTest, TallScreensShrinkTheBoardFrom16To9) {
    struct Case {
        int width, height;
        float scale;
    } cases[] = {{800, 1280, 0.85f}, {720, 1280, 0.85f}, {600, 1280, 0.85f * (600.0f / 1280) / 0.5625f}};
    for (const Case& c : cases) {
        app->SetScreenSize(c.width, c.height);
        OpenMap({"1.....", "......"}, 2);
        EXPECT_NEAR(board->tfContainerMap->LocalScale().x, c.scale, 1e-5f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(board->ratioScaleScreen, board->tfContainerMap->LocalScale().x);
    }
}

TEST_F(PlayTest, AnimationTimeRunsDownEveryFrame) {
    OpenMap({"3..."}, 2);
    SwipeRight(0, 0);
    EXPECT_FLOAT_EQ(board->timeCount, 0.75f);
    Frames(30);
    EXPECT_NEAR(board->timeCount, 0.25f, 1e-4f);
}

TEST_F(PlayTest, PastTheLastLevelNoBoardButANotice) {
    OpenMap({"1."}, GamePlayController::kLastLevel + 1);
    EXPECT_EQ(board->row, 0);
    EXPECT_TRUE(board->listCellActive.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"notice Coming Soon..."}));
    // The screen can still be left.
    Back();
    Frames(30);
    EXPECT_EQ(board->popupShow, PopupShow::popup_pause);
}

}  // namespace
