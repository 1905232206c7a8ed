// The real program, headless: a fixture level solved by a script, the completion popup up with
// its texts, then NextLevel opens the next index with the frontier moved on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

// Parses without exceptions: a missing, empty or malformed file gives a discarded value instead of
// a throw, so a caller checks is_discarded() before it looks up a key.
nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(PlayScript, SolvedLevelShowsTheCompletionPopupAndNextLevelMovesOn) {
    // The process id keeps test processes that run side by side apart. The folder holds the
    // script, the dumps and the save data alike.
    const fs::path dir = fs::temp_directory_path() / ("fl_play_script_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string data = FL_TEST_DATA_DIR;
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before the program reads it. The last four swipes are the same moves, in the same
    // order, that the key test below makes.
    std::ofstream(dir / "run.script") << "setint help_game 0\n"
                                      << "swipe 3 2 right\nframes 10\nswipe 0 0 right\nswipe 2 0 right\n"
                                      << "swipe 2 3 left\nswipe 3 2 left\n"
                                      << "frames 240\n"
                                      << "screenshot " << (dir / "complete.png").string() << "\n"
                                      << "dump " << (dir / "complete.json").string() << "\n"
                                      << "click NextLevel\nframes 2\n";
    const programtest::ProgramRun run = programtest::RunFrostline(
        "--save-dir " + dir.string() + " --level 5 --level-file " + data + "/board_solve_level.json --script " +
        (dir / "run.script").string() + " --dump-state " + (dir / "next.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(fs::file_size(dir / "complete.png"), 0u);

    // Written by the script's dump line before the click on NextLevel, so it holds the popup;
    // next.json shows the state after that click.
    const nlohmann::json complete = Read(dir / "complete.json");
    ASSERT_FALSE(complete.is_discarded());
    EXPECT_EQ(complete["gameplay"]["popupShow"], 2);
    // Level index 5 is the sixth level. Solving it moves the frontier to 6, the title counts from
    // one, and 6 of the pack's 48 levels make 6 / 48 = 12.50%.
    EXPECT_EQ(complete["prefs"]["int"]["level_current"], 6);
    EXPECT_EQ(complete["texts"]["txtTitleComplete"], "Pale Harbor - 6");
    EXPECT_EQ(complete["texts"]["txtDiscription"], "<color=while>12.50%</color> proceeded to complete this pack.");

    const nlohmann::json next = Read(dir / "next.json");
    ASSERT_FALSE(next.is_discarded());
    EXPECT_EQ(next["scene"], "GamePlay");
    // The index counts from zero and the label from one, hence 6 beside "Level 7".
    EXPECT_EQ(next["gameplay"]["numberLevel"], 6);
    EXPECT_EQ(next["gameplay"]["popupShow"], 0);
    EXPECT_EQ(next["texts"]["txtLevel"], "Level 7");
    fs::remove_all(dir);
}

// The same level solved with the keys alone: the cursor walks over the blocks, each is taken and
// swiped, and the completion popup follows as for the pointer.
TEST(PlayScript, TheKeysAloneSolveALevel) {
    const fs::path dir = fs::temp_directory_path() / ("fl_play_keys_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string data = FL_TEST_DATA_DIR;
    // Space or Enter takes the block under the cursor, and the next arrow key swipes it; with
    // nothing taken, an arrow moves the cursor. The first Down brings it to (0, 0).
    std::ofstream(dir / "run.script") << "setint help_game 0\n"
                                      << "key down\nkey space\nkey right\n"         // (0, 0)
                                      << "key down\n"
                                      << "dump " << (dir / "cursor.json").string() << "\n"
                                      << "key space\nkey right\n"                    // (2, 0)
                                      << "key right\nkey enter\nkey left\n"         // (2, 3)
                                      << "key down\nkey enter\nkey left\n"          // (3, 2)
                                      << "frames 240\n";
    const programtest::ProgramRun run = programtest::RunFrostline(
        "--save-dir " + dir.string() + " --level 5 --level-file " + data + "/board_solve_level.json --script " +
        (dir / "run.script").string() + " --dump-state " + (dir / "done.json").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json cursor = Read(dir / "cursor.json");
    ASSERT_FALSE(cursor.is_discarded());
    // One swipe is done, and one more Down has moved the cursor to the block at (2, 0), which is
    // not taken yet.
    EXPECT_EQ(cursor["gameplay"]["keyCursor"], nlohmann::json::parse(R"({"row": 2, "column": 0, "taken": false})"));
    EXPECT_EQ(cursor["gameplay"]["step"], 1);
    const nlohmann::json done = Read(dir / "done.json");
    ASSERT_FALSE(done.is_discarded());
    EXPECT_EQ(done["gameplay"]["step"], 4);
    EXPECT_EQ(done["gameplay"]["popupShow"], 2);
    EXPECT_TRUE(done["gameplay"]["keyCursor"].is_null());  // the level is over
    fs::remove_all(dir);
}

}  // namespace
