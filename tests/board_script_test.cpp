// The real program, headless: a script solves a fixture level by swipes and the dump shows every
// block played and the kinds the rules leave; a bad level file stops it with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <algorithm>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

using RunResult = programtest::ProgramRun;
// A constant pointer to the shared runner, so the tests call it by a short name.
constexpr auto Frostline = programtest::RunFrostline;

// Gives each test a folder named after the process id, so test processes running side by side do
// not share saves or dumps. Tests within one process reuse the name, which works because TearDown
// removes the folder after each.
class ScriptRun : public testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("fl_board_script_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Data(const char* name) { return std::string(FL_TEST_DATA_DIR) + "/" + name; }
};

TEST_F(ScriptRun, SwipesSolveTheLevelAndTheDumpShowsIt) {
    const std::string dump = (dir / "dump.json").string();
    // Not at index 0, where a fresh save's tutorial would hold some of the blocks.
    const RunResult run = Frostline("--save-dir " + dir.string() + " --level 1 --level-file " +
                                    Data("board_solve_level.json") + " --script " + Data("board_solve.script") +
                                    " --dump-state " + dump);
    // Stops here on a failed run and prints the program's output, since the dump read next would
    // be absent or incomplete.
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    // With the last argument false, bad JSON or a file that did not open gives a discarded value
    // instead of an exception, which the next line turns into a plain failure.
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["scene"], "GamePlay");
    const nlohmann::json& game = state["gameplay"];
    EXPECT_EQ(game["step"], 4);  // the tap and the refused swipe are no moves
    EXPECT_EQ(game["popupShow"], 0);
    EXPECT_EQ(game["row"], 4);
    EXPECT_EQ(game["column"], 4);
    // Kind, step, stepFire of each cell after: two right (turning down), stop right, fire left, one left.
    const char* kinds[4][4] = {{"2", "14:1", "12", "0"},
                               {"0", "14", "14:1", "0"},
                               {"6", "17:2", "16:0:3", "7"},
                               {"0", "15:4", "1", "0"}};
    ASSERT_EQ(game["cells"].size(), 16u);
    for (const auto& cell : game["cells"]) {
        // Each cell names its own place, so the comparison does not depend on the order of the
        // cells in the dump.
        const int r = cell["row"], c = cell["column"];
        std::string got = std::to_string(cell["typeTile"].get<int>());
        // Builds the short form used in the table. Kind 17 with step 2 and stepFire 0 gives
        // "17:2"; kind 16 with step 0 and stepFire 3 gives "16:0:3", where the zero step is
        // written so that stepFire stays in third place.
        if (cell["step"] != 0 || cell["stepFire"] != 0) got.append(":").append(std::to_string(cell["step"].get<int>()));
        if (cell["stepFire"] != 0) got.append(":").append(std::to_string(cell["stepFire"].get<int>()));
        EXPECT_EQ(got, kinds[r][c]) << r << "," << c;
        const int kind = cell["typeTile"];
        // Exactly the kinds 1 to 7 count as active: here the cells left as 1, 2, 6 and 7, but not
        // the empty 0 or the kinds from 12 up.
        EXPECT_EQ(cell["isActived"], kind >= 1 && kind <= 7) << r << "," << c;
    }
}

// Shows that --level counts from 0 through the list and ignores the "level" field: with --level 1
// the second entry opens, whose field says 2 and whose size is 2 by 3.
TEST_F(ScriptRun, LevelOpensThatIndexOfTheList) {
    // Writing a file does not create its folders, so they are made first. The unnamed stream below
    // closes at the end of its statement, so the list is fully on disk before the program starts.
    fs::create_directories(dir / "data/Resources/Files");
    std::ofstream(dir / "data/Resources/Files/levels.json")
        << R"({"levels": [{"level": 1, "row": 1, "column": 2, "listItem": [{"id": 1, "index": {"row": 0, "column": 0}}]},)"
        << R"({"level": 2, "row": 2, "column": 3, "listItem": [{"id": 2, "index": {"row": 1, "column": 2}}]}]})";
    const std::string dump = (dir / "dump.json").string();
    const RunResult run = Frostline("--frames 2 --save-dir " + (dir / "save").string() + " --data-dir " +
                                    (dir / "data").string() + " --level 1 --dump-state " + dump);
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["gameplay"]["numberLevel"], 1);
    EXPECT_EQ(state["gameplay"]["row"], 2);
    EXPECT_EQ(state["gameplay"]["column"], 3);
    // The cells are dumped row by row: row 1, column 2 on a board 3 wide is 1 * 3 + 2 = 5.
    EXPECT_EQ(state["gameplay"]["cells"][5]["typeTile"], 2);
}

// The single newline matters as much as the status: any further line of output, before or after
// the message, fails the test.
TEST_F(ScriptRun, ABadLevelFileIsOneLineNamingItAndStatus2) {
    const RunResult run = Frostline("--frames 1 --save-dir " + dir.string() + " --level-file " + Data("board_bad_level.json"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("board_bad_level.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("dir"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

}  // namespace
