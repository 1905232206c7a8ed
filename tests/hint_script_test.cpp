// The real program, headless: a fixture level won through hints alone (press the hint button,
// swipe what it shows), and the first level's tutorial from a fresh save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own save directory, which also holds the script, the screenshots and the
// state dumps. A second Run within one test would therefore start from the save left by the first.
class HintScript : public testing::Test {
protected:
    fs::path dir;
    std::string output;

    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("fl_hint_script_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& script, const std::string& arguments) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the program starts.
        std::ofstream(dir / "run.script") << script;
        const programtest::ProgramRun run = programtest::RunFrostline(
            "--save-dir " + dir.string() + " --script " + (dir / "run.script").string() + " " + arguments);
        output = run.output;
        return run.status;
    }
    nlohmann::json Read(const std::string& name) {
        std::ifstream in(dir / name);
        // With exceptions turned off, a missing or malformed dump comes back as a discarded value.
        // Callers must check is_discarded() before they read fields.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string At(const std::string& name) { return (dir / name).string(); }
    static std::string Level(const char* name) { return std::string(FL_TEST_DATA_DIR) + "/play/" + name; }
};

TEST_F(HintScript, HintsAloneWinTheLevel) {
    // The stored solution: blank, (2, 0) top, blank, (3, 2) top, (0, 0) right.
    const std::string script = "setint help_game 0\nsetint hint 5\n"
                               "click Btn_Hint\n"
                               "screenshot " + At("hint.png") + "\n"
                               "dump " + At("hint.json") + "\n"
                               "swipe 2 0 top\nclick Btn_Hint\nswipe 3 2 top\nclick Btn_Hint\nswipe 0 0 right\n"
                               "frames 240\n";
    // The script sets help_game to 0 so that no pending tutorial holds the hint button back, and
    // its last 240 frames give the final move time to finish and the popup time to open.
    ASSERT_EQ(Run(script, "--level 1 --level-file " + Level("hint_level.json") + " --dump-state " + At("won.json")), 0)
        << output;
    EXPECT_GT(fs::file_size(dir / "hint.png"), 0u);

    const nlohmann::json shown = Read("hint.json");
    ASSERT_FALSE(shown.is_discarded());
    // Dumped after the first click and before any swipe: the hint is still waiting, and 5 - 1 = 4
    // are left in both the save and the label.
    EXPECT_TRUE(shown["gameplay"]["isHint"]);
    EXPECT_EQ(shown["prefs"]["int"]["hint"], 4);
    EXPECT_EQ(shown["texts"]["txtNumberHint"], "4");

    const nlohmann::json won = Read("won.json");
    ASSERT_FALSE(won.is_discarded());
    const nlohmann::json& game = won["gameplay"];
    // Three swipes make three steps; the two blank entries of the solution count neither as moves
    // nor as hints.
    EXPECT_EQ(game["step"], 3);
    EXPECT_FALSE(game["isHint"]);
    EXPECT_EQ(game["popupShow"], 2);  // the completion popup
    for (const auto& cell : game["cells"]) {
        const int kind = cell["typeTile"];
        // Only cells of kinds 1 to 7 have to be active once the level is won; the others are
        // passed over.
        if (kind >= 1 && kind <= 7) {
            EXPECT_TRUE(cell["isActived"]) << cell["row"] << "," << cell["column"];
        }
    }
    // Three clicks on the button: 5 - 3 = 2 hints left and 3 counted as used.
    EXPECT_EQ(won["prefs"]["int"]["hint"], 2);
    EXPECT_EQ(won["prefs"]["int"]["QUESTUseHint"], 3);
    EXPECT_EQ(won["prefs"]["int"]["level_current"], 2);
}

// The script swipes the taught block the wrong way first. That swipe must not count, which is why
// step ends at 1 and not 2.
TEST_F(HintScript, TheTutorialTeachesTheFirstMoveOfAFreshSave) {
    // 50 frames: the hand came at 30 and is on its way down onto the block.
    const std::string script = "frames 49\nscreenshot " + At("hand.png") + "\n"
                               "dump " + At("hand.json") + "\n"
                               "swipe 1 0 top\nswipe 1 0 right\nframes 10\n";
    ASSERT_EQ(Run(script, "--level 0 --level-file " + Level("tutorial_level.json") + " --dump-state " + At("done.json")),
              0)
        << output;
    EXPECT_GT(fs::file_size(dir / "hand.png"), 0u);

    // Writes one character per cell in the dump's order, so the sixteen cells of the 4 by 4 board
    // read as four groups, one for each row.
    const auto held = [](const nlohmann::json& state) {
        std::string out;
        for (const auto& cell : state["gameplay"]["cells"]) out += cell["isActived"] ? '1' : '0';
        return out;
    };
    const nlohmann::json hand = Read("hand.json");
    ASSERT_FALSE(hand.is_discarded());
    // Cells (0, 2), (2, 3) and (3, 1) are held while the hand shows the move; the block to swipe,
    // (1, 0), stays free.
    EXPECT_EQ(held(hand), "0010" "0000" "0001" "0100");
    const nlohmann::json done = Read("done.json");
    ASSERT_FALSE(done.is_discarded());
    EXPECT_EQ(done["prefs"]["int"]["help_game"], 0);
    EXPECT_EQ(done["gameplay"]["step"], 1);
    EXPECT_EQ(held(done), "0000" "1000" "0000" "0000");  // only the block just played
}

}  // namespace
