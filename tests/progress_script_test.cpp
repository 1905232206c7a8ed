// The home and level-select screens driven through the real program by script files, from a save
// made by an earlier run, over a level list written here.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "rules/LevelList.h"
#include "progress_screens.h"

namespace fs = std::filesystem;

namespace progresstest {
namespace {

// Runs the built frostline program as a child process and checks the JSON dumps found in the
// test's folder afterwards. SetUp lays out a data folder with the program's config and a generated
// level list, and each launch gets that folder plus one shared save folder. State passes between
// launches only on disk, so the order of the runs matters. Script fixtures are rewritten to point
// into the same folder, which TearDown deletes.
class ProgressScript : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        // The process id keeps test processes running at the same time apart; the removal below
        // clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("fl-progress-" + std::to_string(getpid()));
        fs::remove_all(dir);
        const fs::path resources = dir / "data" / "Resources";
        fs::create_directories(resources / "Files");
        fs::copy_file(fs::path(FL_BIN_DIR) / "Resources" / "config.json", resources / "config.json");
        const Status saved = LevelList::SavePacked(MakeLevels(), resources.string());
        ASSERT_TRUE(saved) << saved.Error();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs frostline headless on the shared save and data folders; the exit status.
    int Run(const std::string& args) const {
        // The paths are in single quotes because args goes through a shell. The log is overwritten
        // by each run, so it holds the output of the last one only.
        const std::string command = std::string(FL_BIN_DIR) + "/frostline --headless --save-dir '" +
                                    (dir / "save").string() + "' --data-dir '" + (dir / "data").string() + "' " +
                                    args + " > '" + (dir / "log.txt").string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        // A child ended by a signal has no exit status; -1 keeps a crash from passing as 0.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    // A script fixture with its @DIR@ replaced by this test's folder.
    std::string Script(const std::string& name) const {
        std::ifstream in(std::string(FL_TEST_DATA_DIR) + "/" + name);
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        // Searches from the start after each replacement, so a script may hold the mark several
        // times.
        for (size_t at; (at = text.find("@DIR@")) != std::string::npos;) text.replace(at, 5, dir.string());
        const fs::path out = dir / name;
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the program reads it.
        std::ofstream(out) << text;
        return out.string();
    }

    // With exceptions off, a missing or malformed dump gives a discarded value, which is not an
    // object.
    nlohmann::json Dump(const std::string& name) const {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(ProgressScript, ReturningPlayerGoesFromHomeThroughAPackToPlayAndBack) {
    ASSERT_EQ(Run("--frames 5"), 0);  // the first run: its set-up, then the game-play screen

    ASSERT_EQ(Run("--script '" + Script("progress_first_visit.script") + "'"), 0);
    const auto home = Dump("home.json");
    // Stops here on a bad dump, as the lookups below need an object.
    ASSERT_TRUE(home.is_object());
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["texts"]["txtNamePack"], "Cinder Field\n<size=25>Level - 3</size>");
    EXPECT_EQ(home["texts"]["txtNumberlevel:1"], "2/48");
    EXPECT_EQ(home["home"]["index"], 0);
    EXPECT_EQ(home["home"]["packs"][2]["locked"], true);
    const auto level = Dump("level.json");
    EXPECT_EQ(level["scene"], "Level");
    EXPECT_EQ(level["texts"]["txtNamePack"], "Cinder Field");
    // The suffix is the zero-based level over all packs, the text its number within the pack: 50 -
    // 48 + 1 = 3.
    EXPECT_EQ(level["texts"]["txtNumberLevel:50"], "3");
    EXPECT_EQ(level["texts"]["txtNumberLevel:95"], "48");
    const auto& thumbnails = level["level"]["thumbnails"];
    ASSERT_EQ(thumbnails.size(), 48u);
    EXPECT_EQ(thumbnails[1], (nlohmann::json{{"level", 49}, {"isLock", false}, {"complete", true}}));
    EXPECT_EQ(thumbnails[2], (nlohmann::json{{"level", 50}, {"isLock", false}, {"complete", false}}));
    EXPECT_EQ(thumbnails[3], (nlohmann::json{{"level", 51}, {"isLock", true}, {"complete", false}}));
    const auto play = Dump("play.json");
    EXPECT_EQ(play["scene"], "GamePlay");
    EXPECT_EQ(play["gameplay"]["numberLevel"], 50);

    ASSERT_EQ(Run("--script '" + Script("progress_second_visit.script") + "'"), 0);
    EXPECT_EQ(Dump("level.json")["scene"], "Level");
    EXPECT_EQ(Dump("home_by_key.json")["scene"], "Home");
    EXPECT_EQ(Dump("home_by_button.json")["scene"], "Home");
}

}  // namespace
}  // namespace progresstest
