// Where the programs find their data: beside the program, then the install's share folder; a given
// --data-dir wins; nothing found is one line naming every folder tried. The map tool's command line
// is its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DataDir.h"
#include "app/Options.h"
#include "program_run.h"
#include "store_temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Makes an empty Resources folder and nothing in it, so a lookup that succeeds on it has gone by
// the folder's presence, not its contents.
void MakeData(const fs::path& dir) { fs::create_directories(dir / "Resources"); }

TEST(InstallDataDir, BesideTheProgramThenTheInstallShareFolder) {
    struct Case {
        bool beside, share;
        const char* expected;  // relative to the prefix; empty when nothing is found
    };
    // The first row is the one that proves the order: with data in both places, the folder beside
    // the program must win.
    const Case cases[] = {
        {true, true, "bin"},
        {true, false, "bin"},
        {false, true, "share/frostline"},
        {false, false, ""},
    };
    for (const Case& c : cases) {
        // A new prefix for each case, so folders made for one row cannot satisfy the next.
        TempFolder prefix;
        fs::create_directories(prefix / "bin");
        if (c.beside) MakeData(prefix / "bin");
        if (c.share) MakeData(prefix / "share/frostline");
        // The lookup is given the program's own folder, not the prefix, so it has to get from
        // prefix/bin to prefix/share/frostline by itself.
        const std::optional<std::string> found = app::FindDataDir((prefix / "bin").string());
        // Tests the first character: "" starts with the terminating zero, so the last row takes
        // the else branch.
        if (*c.expected) {
            ASSERT_TRUE(found) << c.expected;
            EXPECT_EQ(fs::path(*found), prefix / c.expected);
        } else {
            EXPECT_FALSE(found) << *found;
        }
    }
}

TEST(InstallDataDir, DataDirFlagWinsAndNoneFoundNamesEveryFolder) {
    TempFolder prefix;
    // Data beside the program gives the flag something to win against.
    MakeData(prefix / "bin");
    const std::string bin = (prefix / "bin").string();
    const app::ParsedOptions given = app::ParseOptions({"--save-dir", bin, "--data-dir", "/elsewhere"}, bin);
    ASSERT_FALSE(given.exitCode) << given.message;
    EXPECT_EQ(given.options.dataDir, "/elsewhere");

    TempFolder empty;
    // Neither this folder nor a share folder next to it is created, so both places searched come
    // up empty.
    const std::string lost = (empty / "bin").string();
    const app::ParsedOptions none = app::ParseOptions({"--save-dir", bin}, lost, "frostline-editor");
    // Stops here when no exit code is set, since the next line dereferences it.
    ASSERT_TRUE(none.exitCode);
    EXPECT_EQ(*none.exitCode, 1);
    EXPECT_EQ(none.message.rfind("frostline-editor: no game data", 0), 0u) << none.message;
    EXPECT_NE(none.message.find(lost), std::string::npos) << none.message;
    EXPECT_NE(none.message.find((empty / "share/frostline").string()), std::string::npos) << none.message;
    EXPECT_NE(none.message.find("--data-dir"), std::string::npos) << none.message;
}

TEST(InstallPrograms, MapToolHelpIsItsOwn) {
    const programtest::ProgramRun help = programtest::RunCommand(std::string(FL_BIN_DIR) + "/frostline-editor --help");
    ASSERT_EQ(help.status, 0) << help.output;
    EXPECT_EQ(help.output.rfind("Frostline Map Tool:", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("Usage: frostline-editor"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("Resources/Files/<pack>/Level_<N>.json"), std::string::npos) << help.output;
    for (const char* flag : {"--data-dir", "--save-dir", "--window", "--headless", "--script", "--screenshot"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    for (const char* gameOnly : {"--mute", "--seed", "--clock", "--level"})
        EXPECT_EQ(help.output.find(gameOnly), std::string::npos) << gameOnly;

    // One headless frame keeps the run short even if the flag were accepted.
    const programtest::ProgramRun mute =
        programtest::RunCommand(std::string(FL_BIN_DIR) + "/frostline-editor --headless --frames 1 --mute");
    // A rejected flag exits with 2, distinct from the 1 for missing data.
    EXPECT_EQ(mute.status, 2) << mute.output;
    EXPECT_NE(mute.output.find("frostline-editor: "), std::string::npos) << mute.output;
}

}  // namespace
