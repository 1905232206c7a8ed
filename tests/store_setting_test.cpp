/*
 * Checks the static Setting functions that game code uses for saved values: the exact key texts,
 * the defaults, the flush after a write, survival over a restart and the reset of run-time
 * variables. Setting works on one store pointer shared by the whole process, which SetStore
 * replaces. The fixture points it at a counting memory store for each of its tests and clears it
 * afterwards. The restart test does the same by hand with file stores, because a pointer left
 * behind would refer to a destroyed local.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileStore.h"
#include "engine/MemoryStore.h"
#include "settings/Setting.h"
#include "settings/GameConfig.h"
#include "store_temp_folder.h"

namespace {

// Keeps the values as MemoryStore does and only replaces Flush, so a test can count the flushes
// and still read back what was written.
class CountingStore : public engine::MemoryStore {
public:
    void Flush() override { ++flushes; }
    int flushes = 0;
};

class SettingTest : public testing::Test {
protected:
    void SetUp() override { Setting::SetStore(&store); }
    // Runs before the fixture's members are destroyed, so Setting lets go of the store while it
    // still exists.
    void TearDown() override { Setting::SetStore(nullptr); }
    // Each test gets a new fixture object, so it starts with no keys and a flush count of 0.
    CountingStore store;
};

}  // namespace

// Saves of earlier versions depend on these texts.
TEST(Setting, KeysAreTheStoredTexts) {
    // Each pair holds the constant and its text written out, so changing a constant fails here.
    // Composed keys are built as callers build them: QUEST + LEVEL must give "QUESTLEVEL".
    const std::vector<std::pair<std::string, std::string>> keys = {
        {Setting::LEVEL_CURRENT, "level_current"}, {Setting::COIN_CURRENT, "coin_current"},
        {Setting::HINT, "hint"}, {Setting::HELP_GAME, "help_game"}, {Setting::KEY_FIRST_APP, "first_app"},
        {Setting::KEY_RATE_APP, "rate_app"}, {Setting::KEY_SOUND, "sound"}, {Setting::KEY_MUSIC, "music"},
        {Setting::TIME_SHOW_ADS, "TIME_SHOW_ADS"}, {Setting::TIME_QUEST, "TIME_QUEST"},
        {Setting::LEVEL_STARTQUEST, "LEVEL_STARTQUEST"}, {Setting::PACK_STARTQUEST, "PACK_STARTQUEST"},
        {Setting::QUEST + Setting::LEVEL, "QUESTLEVEL"}, {Setting::COMPLETE_QUEST + "UseUndo", "COMPLETE_QUESTUseUndo"},
        {Setting::VALUE_ON, "ON"}, {Setting::VALUE_OFF, "OFF"},
        {Setting::SCENE_GAMEPLAY, "GamePlay"}, {Setting::SCENE_HOME, "Home"}, {Setting::SCENE_LEVEL, "Level"},
    };
    for (const auto& [key, text] : keys) EXPECT_EQ(key, text);
    EXPECT_FLOAT_EQ(Setting::TIME_RESET_QUEST, 21600.0f);
    EXPECT_FLOAT_EQ(Setting::HEIGHT_ICE, 0.17f);
    EXPECT_FLOAT_EQ(Setting::TIME_SHOW_POPUP, 0.5f);
    EXPECT_EQ(Setting::TIME_SHOW_RATE, 5);
}

TEST(Setting, ShareLinkIsTheConfiguredStorePage) {
    // The first check ties the link to a default GameConfig, the second fixes its text, so
    // changing the configured link means changing this test as well.
    EXPECT_EQ(Setting::LINK_SHARE, GameConfig().linkShare);
    EXPECT_EQ(Setting::LINK_SHARE, "https://store.example/details?id=org.frostline.game");
}

TEST_F(SettingTest, ReadsGiveTheCallersDefaultUntilWritten) {
    EXPECT_EQ(Setting::GetInPrefab(Setting::HELP_GAME, 1), 1);
    EXPECT_EQ(Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0), 0);
    EXPECT_EQ(Setting::GetStringPrefab(Setting::KEY_SOUND, ""), "");
    EXPECT_EQ(Setting::GetStringPrefab("GetCoinFirst", "false"), "false");
    // Reading a missing key must not flush, even when a default is returned.
    EXPECT_EQ(store.flushes, 0);
}

TEST_F(SettingTest, EachWriteStoresThenFlushes) {
    Setting::SetInPrefab(Setting::COIN_CURRENT, 24);
    EXPECT_EQ(store.flushes, 1);
    Setting::SetStringPrefab(Setting::KEY_MUSIC, Setting::VALUE_OFF);
    EXPECT_EQ(store.flushes, 2);
    EXPECT_EQ(Setting::GetInPrefab(Setting::COIN_CURRENT, 0), 24);
    EXPECT_EQ(Setting::GetStringPrefab(Setting::KEY_MUSIC, ""), "OFF");
    EXPECT_EQ(&Setting::Store(), &store);
    // Reads the store directly by the literal key, past Setting, to show where the value went.
    EXPECT_EQ(store.GetInt("coin_current", 0), 24);
}

TEST(Setting, WritesThroughAFileStoreSurviveARestart) {
    TempFolder folder;
    {
        engine::FileStore file(folder / "prefs.json");
        Setting::SetStore(&file);
        Setting::SetInPrefab(Setting::LEVEL_CURRENT, 96);
        Setting::SetStringPrefab(Setting::KEY_SOUND, Setting::VALUE_ON);
        // Must come before the scope ends, or Setting would keep the address of a destroyed store.
        Setting::SetStore(nullptr);
    }
    // This second store starts from the file alone, as after a restart.
    engine::FileStore file(folder / "prefs.json");
    Setting::SetStore(&file);
    EXPECT_EQ(Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0), 96);
    EXPECT_EQ(Setting::GetStringPrefab(Setting::KEY_SOUND, ""), "ON");
    // Reached even when a check above fails, since EXPECT does not leave the test as ASSERT would.
    Setting::SetStore(nullptr);
}

// A null store is a valid setting: writes and reads still work without one.
TEST(Setting, WithoutAStoreAMemoryStoreServes) {
    Setting::SetStore(nullptr);
    Setting::SetInPrefab("QUESTUseHint", 2);
    EXPECT_EQ(Setting::GetInPrefab("QUESTUseHint", 0), 2);
}

TEST(Setting, RunTimeVariablesResetAtAppStart) {
    // All four start away from their reset values, so a variable that the reset forgets is
    // noticed.
    Setting::LEVEL_SELECTED = 50;
    Setting::PACK_SELECTED = 1;
    Setting::TIME_COMPLETE = 5;
    Setting::IS_RATE = true;
    Setting::ResetRunTime();
    EXPECT_EQ(Setting::LEVEL_SELECTED, 0);
    EXPECT_EQ(Setting::PACK_SELECTED, 0);
    EXPECT_EQ(Setting::TIME_COMPLETE, 0);
    EXPECT_FALSE(Setting::IS_RATE);
}
