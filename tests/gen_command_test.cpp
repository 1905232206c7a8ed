#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/levels/LevelGenerate.h"
#include "rules/HelpJson.h"
#include "rules/LevelList.h"
#include "rules/TextFile.h"

namespace {

namespace fs = std::filesystem;

// A short run writes the files, the packed list and the help of its levels only, and clears level
// files left from a longer set, which the list would otherwise pick up.
TEST(GenerateCommand, WritesAConsistentSmallSet) {
    const fs::path dir = fs::temp_directory_path() / "fl_gen_command";
    fs::remove_all(dir);
    fs::create_directories(dir / LevelList::kPackFolder);
    for (int n : {6, 7}) ASSERT_TRUE(TextFile::Write(LevelList::LevelFilePath(dir.string(), n), "stale"));
    std::ostringstream out;
    ASSERT_EQ(LevelGenerate::Run(dir.string(), {.seed = 3, .count = 5}, out), 0) << out.str();
    EXPECT_EQ(LevelList::CountLevelFiles(dir.string()), 5);
    EXPECT_FALSE(fs::exists(LevelList::LevelFilePath(dir.string(), 7)));
    auto files = LevelList::LoadFiles(dir.string(), 5);
    auto packed = LevelList::LoadPacked(dir.string());
    ASSERT_TRUE(files) << files.Error();
    ASSERT_TRUE(packed) << packed.Error();
    EXPECT_TRUE(files.Value().levels == packed.Value().levels);
    auto help = HelpJson::ReadFile((dir / HelpJson::kPath).string());
    ASSERT_TRUE(help) << help.Error();
    for (const InfoHelp& info : help.Value().levelHelp) EXPECT_LT(info.level, 5);
    EXPECT_NE(out.str().find("wrote 5 levels"), std::string::npos) << out.str();
    fs::remove_all(dir);
}

// `--only` builds the named levels as a run of the whole set would and leaves the other files alone;
// a number outside the set is refused before anything is written.
TEST(GenerateCommand, RebuildsOnlyTheNamedLevels) {
    const fs::path dir = fs::temp_directory_path() / "fl_gen_only";
    const fs::path whole = fs::temp_directory_path() / "fl_gen_only_whole";
    fs::remove_all(dir);
    fs::remove_all(whole);
    std::ostringstream out;
    ASSERT_EQ(LevelGenerate::Run(dir.string(), {.seed = 3, .count = 6}, out), 0) << out.str();
    ASSERT_EQ(LevelGenerate::Run(whole.string(), {.seed = 4, .count = 6}, out), 0) << out.str();
    auto before = LevelList::LoadFiles(dir.string(), 6);
    auto other = LevelList::LoadFiles(whole.string(), 6);
    ASSERT_TRUE(before && other);
    for (int i : {1, 2, 3, 4, 5}) ASSERT_NE(before.Value().levels[i], other.Value().levels[i]) << "the seeds must differ at " << i;

    EXPECT_EQ(LevelGenerate::Run(dir.string(), {.seed = 4, .count = 6, .only = "2-3,0"}, out), 1);
    EXPECT_NE(out.str().find("--only: \"0\" is not a level number or range within 1..6"), std::string::npos) << out.str();
    auto untouched = LevelList::LoadFiles(dir.string(), 6);
    ASSERT_TRUE(untouched);
    EXPECT_TRUE(untouched.Value().levels == before.Value().levels);

    ASSERT_EQ(LevelGenerate::Run(dir.string(), {.seed = 4, .count = 6, .only = "2-3,5"}, out), 0) << out.str();
    auto after = LevelList::LoadFiles(dir.string(), 6);
    auto packed = LevelList::LoadPacked(dir.string());
    ASSERT_TRUE(after && packed);
    for (int i = 0; i < 6; ++i) {
        const bool rebuilt = i == 1 || i == 2 || i == 4;
        const Level& expected = (rebuilt ? other : before).Value().levels[static_cast<std::size_t>(i)];
        EXPECT_EQ(after.Value().levels[static_cast<std::size_t>(i)], expected) << "level " << i + 1;
    }
    EXPECT_TRUE(packed.Value().levels == after.Value().levels);
    fs::remove_all(dir);
    fs::remove_all(whole);
}

}  // namespace
