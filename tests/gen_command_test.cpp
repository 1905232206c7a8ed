#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/levels/LevelGenerate.h"
#include "board/HelpJson.h"
#include "board/LevelList.h"
#include "board/TextFile.h"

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

}  // namespace
