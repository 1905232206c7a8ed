/*
 * Turns script text into commands with ParseScript and compares their fields, or the error text,
 * with what the line should give. Commands keep the script's order and remember their source line.
 * One command type serves the different ops, so a field such as count or seconds takes its meaning
 * from op. No test shares state with another; the last one goes through LoadScript, to see that a
 * file it cannot read is named.
 */
#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/Input.h"

namespace {

using app::ParseScript;
using app::ScriptOp;

TEST(AppScript, ParsesEveryCommandSkippingCommentsAndBlanks) {
    const char* text =
        "# set-up\n"
        "setint level_current 3\n"
        "setstr sound  OFF now\n"
        "\n"
        "frames 2\n"
        "wait 0.5\n"
        "   tap 1 0\n"
        "swipe 2 3 bottom\n"
        "drag 10 20.5 -30 40\n"
        "click BtnMenu:1\n"
        "back\n"
        "type hello world\n"
        "clock -90\n"
        "screenshot out dir/a.png\n"
        "dump state.json\n"
        "\f\n"
        " \v\t\n";
    auto parsed = ParseScript(text, "s.txt");
    ASSERT_TRUE(parsed) << parsed.Error();
    const auto& c = parsed.Value().commands;
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].op, ScriptOp::SetInt);
    EXPECT_EQ(c[0].key, "level_current");
    EXPECT_EQ(c[0].count, 3);
    EXPECT_EQ(c[0].line, 2);
    // The script has two spaces before OFF: the gap after the key is dropped, while the space
    // inside the text is kept.
    EXPECT_EQ(c[1].text, "OFF now");
    EXPECT_EQ(c[2].count, 2);
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.5);
    EXPECT_EQ(c[4].op, ScriptOp::Tap);
    EXPECT_EQ(c[4].row, 1);
    EXPECT_EQ(c[4].line, 7);
    // The two 3s have different sources: direction 3 comes from the word "bottom", column 3 from
    // the second number of "swipe 2 3".
    EXPECT_EQ(c[5].direction, 3);
    EXPECT_EQ(c[5].column, 3);
    EXPECT_DOUBLE_EQ(c[6].y1, 20.5);
    EXPECT_DOUBLE_EQ(c[6].x2, -30);
    EXPECT_EQ(c[7].text, "BtnMenu:1");
    EXPECT_EQ(c[8].op, ScriptOp::Back);
    EXPECT_EQ(c[9].text, "hello world");
    EXPECT_DOUBLE_EQ(c[10].seconds, -90);
    EXPECT_EQ(c[11].text, "out dir/a.png");
    EXPECT_EQ(c[12].op, ScriptOp::Dump);
}

TEST(AppScript, KeyNamesAreThePlayersKeysInEitherCase) {
    const struct {
        const char* line;
        engine::Key key;
    } cases[] = {{"key left", engine::Key::Left},    {"key UP", engine::Key::Up},       {"key Right", engine::Key::Right},
                 {"key down", engine::Key::Down},    {"key enter", engine::Key::Enter}, {"key space", engine::Key::Space},
                 {"key escape", engine::Key::Back},  {"key Ctrl+Z", engine::Key::Undo}, {"key u", engine::Key::U},
                 {"key R", engine::Key::R},          {"key h", engine::Key::H},
                 {"key backspace", engine::Key::Backspace}};
    for (const auto& c : cases) {
        auto parsed = ParseScript(c.line, "k.txt");
        ASSERT_TRUE(parsed) << parsed.Error();
        ASSERT_EQ(parsed.Value().commands.size(), 1u);
        EXPECT_EQ(parsed.Value().commands[0].op, ScriptOp::Key) << c.line;
        // A key command carries its engine::Key value as an int in count, so changing the enum's
        // order changes the number but not this check.
        EXPECT_EQ(parsed.Value().commands[0].count, static_cast<int>(c.key)) << c.line;
    }
}

TEST(AppScript, BadLinesNameTheFileLineAndProblem) {
    struct Case {
        const char* line;
        const char* problem;
    };
    // The wait limit comes from 60 frames a second: 35791394 * 60 = 2147483640 still fits a 32-bit
    // int, while 35791395 * 60 = 2147483700 does not.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"frames", "expected 'frames N'"},
        {"frames 0", "at least 1"},
        {"frames 2.5", "whole number"},
        {"wait -1", "seconds from 0 to 35791394"},
        {"wait soon", "seconds from 0 to 35791394"},
        {"wait 35791395", "seconds from 0 to 35791394"},  // more frames than an int counts
        {"wait 1e300", "seconds from 0 to 35791394"},
        {"tap 1", "expected 'tap ROW COL'"},
        {"tap -1 2", "0 or more"},
        {"swipe 1 2 up", "unknown direction 'up'"},
        {"drag 1 2 3", "expected 'drag X1 Y1 X2 Y2'"},
        {"drag 1 2 3 nan", "four numbers"},
        {"back now", "expected 'back'"},
        {"key", "expected 'key NAME'"},
        {"key tab", "unknown key 'tab' (left, up, right"},
        {"key ctrl+u", "unknown key 'ctrl+u'"},
        {"click", "expected 'click NODE-NAME'"},
        {"setint coin x", "whole number, got 'x'"},
        {"setint coin 99999999999", "whole number"},
        {"setstr sound", "expected 'setstr KEY TEXT'"},
        {"clock 60", "signed number"},
        {"clock -1e300", "at most 10000000000 seconds"},
        {"clock +-6636676406600", "signed number"},
        {"screenshot", "expected 'screenshot FILE'"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseScript(std::string("frames 1\n# note\n") + c.line + "\nframes 1\n", "run.txt");
        EXPECT_FALSE(parsed) << c.line;
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test.
        EXPECT_EQ(parsed.Error().rfind("run.txt:3: ", 0), 0u) << parsed.Error();
        EXPECT_NE(parsed.Error().find(c.problem), std::string::npos) << c.line << " -> " << parsed.Error();
    }
}

// The first frame whose summed time reaches the wait, on 1/60 s frames.
TEST(AppScript, WaitRunsTheFramesThatReachItsTime) {
    // Part frames round up: 2.51 s is 150.6 frames and gives 151, and 0.0166666 s, a hair under
    // one frame, gives 1. An exact 0.5 s must stay at 30, with no extra frame from rounding error.
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"0.001", 1}, {"0.0166666", 1}, {"0.5", 30}, {"2.51", 151}, {"35791394", 2147483640},
    };
    for (const auto& [seconds, frames] : cases) {
        auto parsed = ParseScript(std::string("wait ") + seconds + "\n", "w.txt");
        ASSERT_TRUE(parsed) << parsed.Error();
        EXPECT_EQ(parsed.Value().commands[0].count, frames) << seconds;
    }
}

TEST(AppScript, MissingFileIsNamed) {
    auto parsed = app::LoadScript("/nonexistent/dir/s.txt");
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("/nonexistent/dir/s.txt"), std::string::npos);
}

}  // namespace
