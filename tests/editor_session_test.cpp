// The real frostline-editor driven by a script, its level file then judged by frostline-levels.
#include <sys/wait.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "rules/LevelJson.h"
#include "editor_fixture.h"
#include "solver/Solver.h"

namespace editortest {
namespace {

// The status starts at -1, which no normal exit gives, so a command that never ran cannot pass for
// a success.
struct Outcome {
    int status = -1;
    std::string out;
};

// The paths are our own temporary folders and build paths, free of shell characters.
Outcome RunCommand(const std::string& command) {
    Outcome run;
    // Error output is merged into the same pipe, so the checks find a message whichever stream
    // carried it.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // pclose waits for the command to finish, and comes after the pipe has been read to its end so
    // that the command is not cut off while writing. A command ended by a signal has no exit code
    // and stays at -1.
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Follows one level through both programs: the editor writes it, this test reads and replays it,
// and then frostline-levels judges the same file. The replay here calls the solver directly, so a
// failure can be told apart from one in the command line tool.
TEST(EditorSession, AScriptedLevelIsSavedSolvableAndItsStepsWin) {
    TempData data;
    const fs::path resources = data.path / "Resources";
    fs::create_directories(resources / "Files/Pack1");
    // The number 1 decides the file name Level_1 expected below; after the save the dump shows
    // _level at 2, ready for the next level.
    WriteText(resources / "editor.json", R"({"packs": "Pack1", "numberLevel": 1})");
    const std::string bin = FL_BIN_DIR;
    const Outcome editor = RunCommand(bin + "/frostline-editor --headless --data-dir " + data.path.string() +
                                  " --save-dir " + (data.path / "save").string() + " --script " FL_TEST_DATA_DIR
                                  "/editor/session.txt --dump-state " + (data.path / "dump.json").string() +
                                  " --screenshot " + (data.path / "editor.png").string());
    ASSERT_EQ(editor.status, 0) << editor.out;
    // These lines cover the stages of the session: the grid made, the steps checked, the file
    // saved and the list rebuilt. The whole output is printed if one is absent.
    for (const char* line : {"grid 2 x 3 created", "Check: the recorded steps play to a win",
                             "---------------------------Success-------------------------Level_1",
                             "level list rebuilt: 1 levels"}) {
        EXPECT_NE(editor.out.find(line), std::string::npos) << line << " in\n" << editor.out;
    }

    const fs::path file = resources / "Files/Pack1/Level_1.json";
    auto level = LevelJson::ReadFile(file.string());
    ASSERT_TRUE(level) << level.Error();
    EXPECT_EQ(level.Value().listHelp.size(), 2u);
    // Builds the solver's board from the file just read, not from the editor's state, so the
    // replay proves what was saved.
    auto board = CompactBoard::FromLevel(level.Value());
    ASSERT_TRUE(board) << board.Error();
    EXPECT_TRUE(Solver::Replay(board.Value(), level.Value().listHelp).won);

    const Outcome solve = RunCommand(bin + "/frostline-levels --data-dir " + resources.parent_path().string() + " solve " + file.string());
    EXPECT_EQ(solve.status, 0) << solve.out;
    EXPECT_NE(solve.out.find("stored solution: plays to a win"), std::string::npos) << solve.out;
    // Unlike solve, which is given one file, check works on the data folder, so it also needs the
    // rebuilt list; 1/1 shows that the list holds just this level.
    const Outcome check = RunCommand(bin + "/frostline-levels --data-dir " + resources.parent_path().string() + " check");
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("1/1 levels pass"), std::string::npos) << check.out;

    const auto dump = nlohmann::json::parse(ReadText(data.path / "dump.json"), nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    // One inner list per row: 2 rows of 3, with the block 2 in the first corner and 1 in the
    // opposite one, at row 1, column 2.
    EXPECT_EQ(dump["editor"]["grids"], nlohmann::json::parse("[[2, 13, 13], [13, 13, 1]]"));
    EXPECT_EQ(dump["texts"]["txtIndes:2"], "(1, 2)");
    EXPECT_EQ(dump["editor"]["_level"], 2);
    EXPECT_GT(fs::file_size(data.path / "editor.png"), 1000u);
}

// A folder name that leads out of the data folder must be refused with a message, yet the editor
// still starts, exits with 0 and uses Pack1.
TEST(EditorSession, ABadSettingsFileIsReportedAndTheDefaultsServe) {
    TempData data;
    WriteText(data.path / "Resources/editor.json", R"({"packs": "../../outside"})");
    const fs::path script = data.path / "script.txt";
    // Two frames are enough for the screen to load and be dumped; the script does nothing else.
    WriteText(script, "frames 2\n");
    const Outcome editor = RunCommand(std::string(FL_BIN_DIR) + "/frostline-editor --headless --data-dir " +
                                  data.path.string() + " --save-dir " + (data.path / "save").string() +
                                  " --script " + script.string() + " --dump-state " + (data.path / "dump.json").string());
    ASSERT_EQ(editor.status, 0) << editor.out;
    EXPECT_NE(editor.out.find("editor.json: \"packs\" must be a plain folder name"), std::string::npos) << editor.out;
    const auto dump = nlohmann::json::parse(ReadText(data.path / "dump.json"), nullptr, false);
    EXPECT_EQ(dump["editor"]["packs"], "Pack1");
}

}  // namespace
}  // namespace editortest
