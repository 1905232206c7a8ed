/*
 * Checks the command-line parser and the default save folder in process, without starting the
 * game. The parsing tests share one helper that puts a fixed save folder in front of the flags
 * under test, then look either at the filled options or at the exit code and message. A set exit
 * code means that parsing ended the run: 2 for bad usage, 0 for help. The last test calls the save
 * folder lookup directly and changes the process environment to steer it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"

namespace {

app::ParsedOptions Parse(std::vector<std::string> args) {
    // args is a copy, so a case's own list stays as written and its first entry can still name the
    // case on failure.
    args.insert(args.begin(), {"--save-dir", "/tmp/fl-options-test"});
    return app::ParseOptions(args, FL_BIN_DIR);
}

TEST(AppOptions, ReadsEveryFlag) {
    auto p = Parse({"--headless", "--frames", "60", "--window", "360x640", "--seed", "7", "--clock",
                    "2024-02-29T23:59:59", "--screenshot", "a.png", "--dump-state", "d.json", "--mute", "--level", "4"});
    ASSERT_FALSE(p.exitCode) << p.message;
    const app::Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.frames, 60);
    ASSERT_TRUE(o.window);
    EXPECT_EQ(o.window->width, 360);
    EXPECT_EQ(o.window->height, 640);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.clock, "2024-02-29T23:59:59");
    EXPECT_EQ(o.screenshotFile, "a.png");
    EXPECT_EQ(o.dumpStateFile, "d.json");
    EXPECT_EQ(o.level, 4);
    // No --data-dir was passed, so this is the folder handed to ParseOptions as its second
    // argument.
    EXPECT_EQ(o.dataDir, FL_BIN_DIR);
}

TEST(AppOptions, BadUsageIsOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Several cases sit just past a limit: 2023 has no 29 February, while the test above accepts
    // that day in 2024, and 383 is one more than the highest index, 382.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--window", "450"}, "WIDTHxHEIGHT"},
        {{"--window", "0x800"}, "WIDTHxHEIGHT"},
        {{"--window", "450x800x2"}, "WIDTHxHEIGHT"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--clock", "2023-02-29T10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        {{"--clock", "2023-01-01 10:00:00"}, "YYYY-MM-DDTHH:MM:SS"},
        {{"--seed", "-1"}, "--seed"},
        {{"--level", "-1"}, "--level"},
        {{"--level-file", FL_TEST_DATA_DIR "/levels/two_solutions.json", "--level", "1000000000"},
         "--level (with --level-file): expected a whole number from 0 to 382, got '1000000000'"},
        {{"--level-file", FL_TEST_DATA_DIR "/levels/two_solutions.json", "--level", "383"}, "from 0 to 382"},
        {{"--level-file", "/nonexistent/level.json"}, "/nonexistent/level.json"},
        {{"--script", "/nonexistent/s.txt"}, "/nonexistent/s.txt"},
        {{"--headless"}, "--frames N or --script FILE"},
    };
    for (const Case& c : cases) {
        auto p = Parse(c.args);
        ASSERT_TRUE(p.exitCode) << c.args[0];
        EXPECT_EQ(*p.exitCode, 2) << c.args[0];
        EXPECT_EQ(p.message.rfind("frostline: ", 0), 0u) << p.message;
        // The first newline must be the last character, so the message is exactly one line. The
        // prefix check above rules out an empty message, for which both sides would be npos.
        EXPECT_EQ(p.message.find('\n'), p.message.size() - 1) << p.message;
        EXPECT_NE(p.message.find(c.mentions), std::string::npos) << p.message;
    }
}

TEST(AppOptions, HelpListsEveryFlag) {
    auto p = Parse({"--help"});
    ASSERT_TRUE(p.exitCode);
    EXPECT_EQ(*p.exitCode, 0);
    for (const char* flag : {"--data-dir", "--save-dir", "--window", "--fullscreen", "--mute", "--headless",
                             "--frames", "--script", "--screenshot", "--dump-state", "--clock", "--seed", "--version",
                             "--level", "--level-file"})
        EXPECT_NE(p.message.find(flag), std::string::npos) << flag;
}

TEST(AppOptions, SaveDirFollowsXdg) {
    const char* oldHome = std::getenv("HOME");
    // Copied into a string because a later setenv may invalidate the pointer getenv returned.
    std::string home = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(app::DefaultSaveDir(), "/tmp/xdg-test/frostline");
    // With XDG_DATA_HOME gone, the lookup has to fall back to HOME.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(app::DefaultSaveDir(), "/home/someone/.local/share/frostline");
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
