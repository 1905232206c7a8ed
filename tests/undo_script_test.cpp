// The real program, headless: a script plays a level with numbered, stop and fire blocks (one block
// is left unplayed: a solved board takes no undo), presses Btn_Undo once per move, and the board
// dumped at the end is the freshly built one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

int Frostline(const std::string& arguments, std::string& output) {
    const std::string command = std::string(FL_BIN_DIR) + "/frostline --headless " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int raw = pclose(pipe);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(UndoScript, UndoingEveryMoveGivesTheFreshBoardBack) {
    const fs::path dir = fs::temp_directory_path() / ("fl_undo_script_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string data = std::string(FL_TEST_DATA_DIR) + "/pieces/";
    // Index 1: at index 0 a fresh save starts the tutorial, which holds the other blocks.
    const std::string level = " --level 1 --level-file " + data + "undo_all_level.json";
    std::string output;
    ASSERT_EQ(Frostline("--frames 2 --save-dir " + (dir / "fresh").string() + level + " --dump-state " +
                            (dir / "fresh.json").string(), output), 0) << output;
    // The script dumps the played board to played.json, relative to the run's folder.
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    const int status = Frostline("--save-dir " + (dir / "save").string() + level + " --script " + data +
                                     "undo_all.script --dump-state " + (dir / "undone.json").string(), output);
    fs::current_path(here);
    ASSERT_EQ(status, 0) << output;

    const nlohmann::json played = Read(dir / "played.json"), undone = Read(dir / "undone.json"),
                         fresh = Read(dir / "fresh.json");
    ASSERT_FALSE(played.is_discarded() || undone.is_discarded() || fresh.is_discarded());
    EXPECT_EQ(played["gameplay"]["step"], 5);
    int playedBlocks = 0;
    for (const auto& cell : played["gameplay"]["cells"]) playedBlocks += cell["isActived"].get<bool>();
    EXPECT_EQ(playedBlocks, 5);
    EXPECT_EQ(undone["gameplay"], fresh["gameplay"]);
    EXPECT_EQ(undone["prefs"]["int"]["coin_current"], 5);
    EXPECT_EQ(undone["prefs"]["int"]["QUESTUseUndo"], 5);
    fs::remove_all(dir);
}

}  // namespace
