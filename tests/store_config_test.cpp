/*
 * Checks how the game's settings are read from JSON: which values a text may set, which are
 * derived, and what a bad or missing file leaves behind. Good input is compared with a
 * default-built GameConfig, changed only where the text sets something. The table of faulty texts
 * is written to a temporary folder and loaded one by one, and each must give an error naming the
 * file and the fault while the settings stay at their defaults.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings/GameConfig.h"
#include "store_temp_folder.h"

using testing::HasSubstr;

TEST(GameConfig, TheShippedFileLoadsAndMatchesTheDefaults) {
    GameConfigLoad loaded = GameConfig::Load("Resources/config.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    // The shipped file and the defaults in code have to change together. The two literal checks
    // below also catch a change made to both at once.
    EXPECT_EQ(loaded.config, GameConfig());
    EXPECT_EQ(loaded.config.coin, 25);
    EXPECT_FLOAT_EQ(loaded.config.timeFullScene, 60.0f);
}

TEST(GameConfig, MissingFieldsKeepTheirDefaults) {
    GameConfigLoad loaded = GameConfig::Parse(R"({"coin": 10, "adLoadFailureRate": 0.25})", "c.json");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    GameConfig expected;
    expected.coin = 10;
    expected.adLoadFailureRate = 0.25f;
    EXPECT_EQ(loaded.config, expected);
}

TEST(GameConfig, ShareLinkFollowsTheStoreAndPackageUnlessGiven) {
    // The link is the store base followed directly by the package name, so the slash has to come
    // from the end of the base.
    auto derived = GameConfig::Parse(R"({"storeAppBase": "https://s.example/app/", "packageName": "a.b"})", "c.json");
    ASSERT_TRUE(derived.Ok()) << derived.error;
    EXPECT_EQ(derived.config.linkShare, "https://s.example/app/a.b");
    auto given = GameConfig::Parse(R"({"packageName": "a.b", "linkShare": "https://share.example/x"})", "c.json");
    EXPECT_EQ(given.config.linkShare, "https://share.example/x");
}

struct BadConfig {
    std::string name;
    std::string text;
    std::string fault;
    // googletest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const BadConfig& c, std::ostream* out) { *out << c.name; }
};

class BadConfigFile : public testing::TestWithParam<BadConfig> {};

TEST_P(BadConfigFile, NamesTheFileAndTheFaultAndRunsOnDefaults) {
    TempFolder folder;
    const auto file = folder / "config.json";
    WriteAll(file, GetParam().text);
    GameConfigLoad loaded = GameConfig::Load(file);
    EXPECT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.error, HasSubstr(file.string() + ": "));
    EXPECT_THAT(loaded.error, HasSubstr(GetParam().fault));
    // Loading is all or nothing: CoinAsText carries a valid packageName beside the bad coin, and
    // even that value must not reach the config.
    EXPECT_EQ(loaded.config, GameConfig());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadConfigFile,
    testing::Values(
        BadConfig{"Truncated", R"({"coin": 10, "packageN)", "parse error at line 1"},
        BadConfig{"NotAnObject", "[]", "the top level is not an object"},
        BadConfig{"CoinAsText", R"({"packageName": "a.b", "coin": "ten"})", "\"coin\" must be a whole number"},
        BadConfig{"CoinNegative", R"({"coin": -1})", "\"coin\" must be a whole number"},
        BadConfig{"CoinFraction", R"({"coin": 2.5})", "\"coin\" must be a whole number"},
        BadConfig{"RateAboveOne", R"({"adLoadFailureRate": 1.5})", "\"adLoadFailureRate\" must be a number from 0"},
        BadConfig{"SpacingAsText", R"({"timeFullScene": "60"})", "\"timeFullScene\" must be a number"},
        BadConfig{"UnknownField", R"({"coins": 10})", "unknown setting \"coins\""},
        BadConfig{"IdNotText", R"({"bannerUnitId": 7})", "\"bannerUnitId\" must be a text"},
        BadConfig{"EmptyId", R"({"adAppId": ""})", "\"adAppId\" must not be empty"},
        BadConfig{"StoreNotWeb", R"({"storeAppBase": "file:///etc/"})", "\"storeAppBase\" must start with https://"},
        BadConfig{"SpaceInAddress", R"({"nameDeveloper": "a b"})", "\"nameDeveloper\" must not contain spaces"}),
    [](const auto& info) { return info.param.name; });

TEST(GameConfig, MissingFileLogsOneLineAndRunsOnDefaults) {
    TempFolder folder;
    std::vector<std::string> lines;
    // LoadOrDefaults hands back only a config, so the callback is the one place where this test
    // can see the failure.
    GameConfig config = GameConfig::LoadOrDefaults(folder / "config.json",
                                                   [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(config, GameConfig());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr((folder / "config.json").string() + ": cannot be opened"));
    EXPECT_THAT(lines[0], HasSubstr("running on the default settings"));
}
