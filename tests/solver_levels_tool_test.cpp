/*
 * Runs the level tool's commands in-process on levels written to a scratch folder and judges them
 * by exit status and by pieces of the text they print. A test puts numbered level files there,
 * either copied from fixtures or as raw text, then Run calls Check or Pack and keeps the printed
 * text in output. Solve and Stats have other signatures, so the tests call them directly with
 * their own streams. Check reads both the level files and the packed list that Pack writes, so a
 * test that compares the two depends on the order of its runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/levels/LevelTool.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "rules/TextFile.h"

namespace {

class LevelToolTest : public testing::Test {
protected:
    // The folder name holds the test's name, so two tests of this suite do not share files.
    void SetUp() override {
        dir = (std::filesystem::temp_directory_path() /
               ("fl_tool_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
                  .string();
        // A run that was killed never reaches TearDown, and its old levels would change the counts
        // and gaps Check reports. On a missing folder remove_all does nothing.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/" + LevelList::kPackFolder);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static Level Fixture(const char* name) {
        return LevelJson::ReadFile(std::string(FL_TEST_DATA_DIR) + "/levels/" + name).Value();
    }
    // A failed ASSERT here leaves only this helper: the failure is recorded, but the calling test
    // goes on.
    void Put(int n, const Level& level) { ASSERT_TRUE(LevelJson::WriteFile(level, LevelList::LevelFilePath(dir, n))); }
    // Goes round the level writer, so a file can hold text that the writer would not produce, such
    // as cut-off JSON.
    void PutText(int n, const std::string& text) { ASSERT_TRUE(TextFile::Write(LevelList::LevelFilePath(dir, n), text)); }

    // Check and Pack share this signature. Each call replaces output, so expectations must follow
    // the run they are about.
    int Run(int (*command)(const std::string&, std::ostream&)) {
        std::ostringstream out;
        const int status = command(dir, out);
        output = out.str();
        return status;
    }

    std::string dir, output;
};

TEST_F(LevelToolTest, CheckWithoutLevelsFails) {
    EXPECT_EQ(Run(LevelTool::Check), 1);
    EXPECT_NE(output.find("no level files"), std::string::npos) << output;
}

TEST_F(LevelToolTest, CheckPassesGoodLevelsAndKeepsThePackedListHonest) {
    Put(1, Fixture("two_solutions.json"));
    Put(2, Fixture("typical_6x6.json"));
    EXPECT_EQ(Run(LevelTool::Check), 0) << output;
    EXPECT_NE(output.find("2/2 levels pass"), std::string::npos) << output;

    EXPECT_EQ(Run(LevelTool::Pack), 0) << output;
    EXPECT_EQ(Run(LevelTool::Check), 0) << output;
    Put(2, Fixture("two_solutions.json"));  // the files change, the packed list does not
    EXPECT_EQ(Run(LevelTool::Check), 1);
    // The packed list counts levels from 0, so the changed Level_2 is reported as index 1.
    EXPECT_NE(output.find("levels.json: level index 1 differs from its file; run `frostline-levels pack`"),
              std::string::npos)
        << output;
    EXPECT_EQ(Run(LevelTool::Pack), 0);
    EXPECT_EQ(Run(LevelTool::Check), 0) << output;
}

TEST_F(LevelToolTest, PackNeverWritesThroughALinkInTheLevelsFolder) {
    const std::string outside = dir + "-outside.json";
    // This file lies beside the scratch folder, not in it, so neither SetUp nor TearDown removes
    // it. One left from an earlier run would fail the exists check below.
    std::filesystem::remove(outside);
    // The link has the packed list's name plus .tmp and points to a file that does not exist.
    // Opening that name for plain writing would follow the link and create the outside file.
    std::filesystem::create_symlink(outside, dir + "/" + LevelList::kPackedPath + ".tmp");
    Put(1, Fixture("two_solutions.json"));
    EXPECT_EQ(Run(LevelTool::Pack), 0) << output;
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(LevelList::LoadPacked(dir)) << "the list is written in its place";
}

// One Check run must report the faults of several files together, instead of stopping at the
// first. Files 1 to 8 are counted, and only file 1 passes; file 10 is reported as following a gap
// and stays out of the count.
TEST_F(LevelToolTest, CheckNamesEveryFaultyFile) {
    Level wrongSteps = Fixture("two_solutions.json");
    // Position 1 in listHelp is reported as step 2, because the messages count steps from 1.
    wrongSteps.listHelp[1].dir = Direction::left;  // back into the ice the first step left
    Level noSteps = Fixture("two_solutions.json");
    noSteps.listHelp.clear();
    Level noBlocks = Fixture("two_solutions.json");
    // Entry 13 does not count as a block, so this level has a listed cell but nothing to play.
    noBlocks.listItem = {{13, Index(0, 0)}};
    noBlocks.listHelp.clear();
    Level twice = Fixture("two_solutions.json");  // the later entry would hide the block
    twice.listItem.push_back({0, Index(0, 0)});     // blank slots are never a second entry
    // The fixture has four entries, so the blank lands at listItem[4] and this one at listItem[5].
    // It repeats the cell of listItem[2], and the message names both positions.
    twice.listItem.push_back({13, Index(0, 2)});
    Put(1, Fixture("two_solutions.json"));
    PutText(2, "{\"level\": 2,");
    Put(3, Fixture("unsolvable.json"));
    Put(4, wrongSteps);
    Put(5, noSteps);
    Put(6, noBlocks);
    Put(7, twice);
    // 1e400 is valid JSON syntax but lies beyond the range of a double, which ends near 1.8e308.
    // The fault must name the exact field.
    PutText(8, R"({"level":8,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0,"column":1e400}}]})");
    Put(10, Fixture("two_solutions.json"));
    // Help texts count levels from 0, so the eight levels have indexes 0 to 7: 5 is accepted and 8
    // is the first one beyond.
    ASSERT_TRUE(TextFile::Write(dir + "/Files/help.json", R"({"levelHelp":[{"level":5,"textHelp":"a"},{"level":8,"textHelp":"b"}]})"));
    EXPECT_EQ(Run(LevelTool::Check), 1);
    const char* expected[] = {
        "Level_2.json: not JSON",
        "Level_3.json: cannot be solved",
        "Level_4.json: stored solution: step 2 (0, 2) left: is not a legal move",
        "Level_5.json: stored solution: no stored solution",
        "Level_6.json: has no block to play",
        "Level_7.json: listItem[5]: cell (0, 2) is listed twice, first at listItem[2]",
        "Level_8.json: listItem[0].index.column: the number 1e400 is out of range",
        "Level_10.json: follows a gap, Level_9.json is missing",
        "help.json: a help text for level index 8, beyond the 8 levels",
        "1/8 levels pass",
    };
    for (const char* line : expected) EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
}

TEST_F(LevelToolTest, SolveAndStats) {
    std::ostringstream out;
    EXPECT_EQ(LevelTool::Solve(std::string(FL_TEST_DATA_DIR) + "/levels/two_solutions.json", out, out), 0);
    EXPECT_NE(out.str().find("solved, 2 moves"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("solutions: 2\n"), std::string::npos) << out.str();
    // Two of the three first moves win, and a win is then certain, so random play succeeds 2/3 of
    // the time.
    EXPECT_NE(out.str().find("(exactly 66.67%)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("first moves: 3, of which 2 can still win\ndistinct solutions: 1\n"), std::string::npos)
        << out.str();
    std::ostringstream bad;
    EXPECT_EQ(LevelTool::Solve(std::string(FL_TEST_DATA_DIR) + "/levels/unsolvable.json", bad, bad), 1);
    EXPECT_NE(bad.str().find("no solution"), std::string::npos) << bad.str();

    // Odd files get the small fixture and even files the 6 x 6 one, so both packs hold a mix of
    // the two.
    for (int n = 1; n <= 50; ++n) Put(n, Fixture(n % 2 ? "two_solutions.json" : "typical_6x6.json"));
    std::ostringstream table;
    EXPECT_EQ(LevelTool::Stats(dir, 200, table), 0);
    // Pack 1 holds 48 levels, half of them 6 x 6 with 8 blocks; pack 2 the last two.
    EXPECT_NE(table.str().find("\n1         48   1..6     2..8"), std::string::npos) << table.str();
    // The leading line break ties the match to the start of a row; without it the 2 could match
    // inside another number. A pack takes 48 levels, so 49 and 50 fall into pack 2.
    EXPECT_NE(table.str().find("\n2          2   1..6     2..8"), std::string::npos) << table.str();
    EXPECT_NE(table.str().find("\nall       50"), std::string::npos) << table.str();
    // The fixtures' random-play wins average 34.227 %; one first move in three loses the first.
    EXPECT_NE(table.str().find("     34.227%   66.667%"), std::string::npos) << table.str();

    std::ostringstream listed;
    // The last argument adds a row for each level to the summary. In those rows 1/3 means that one
    // of three first moves loses.
    EXPECT_EQ(LevelTool::Stats(dir, 200, listed, true), 0);
    EXPECT_NE(listed.str().find("\n    1    1   1x4       2    66.667%    1/3            1  numbered blocks only\n"),
              std::string::npos)
        << listed.str();
    EXPECT_NE(listed.str().find("\n   50    2   6x6       8     1.788%    6/13           4  "), std::string::npos) << listed.str();
}

// The solution is the report, on out; whatever keeps solve from one goes to err.
TEST_F(LevelToolTest, SolveReportsOnOutAndFaultsOnErr) {
    const std::string data = std::string(FL_TEST_DATA_DIR) + "/levels/";
    const std::string overflow = dir + "/overflow.json";
    ASSERT_TRUE(TextFile::Write(overflow, R"({"level":1,"row":1e400,"column":1,"listItem":[]})"));
    const struct {
        std::string file;
        int status;
        const char *out, *err;  // a part of each; "" for nothing at all
    } cases[] = {
        {data + "two_solutions.json", 0, "two_solutions.json: solved, 2 moves", ""},
        {data + "unsolvable.json", 1, "", "unsolvable.json: no solution after"},
        {dir + "/none.json", 2, "", "none.json: cannot open"},
        {overflow, 2, "", "overflow.json: row: the number 1e400 is out of range\n"},
    };
    // Searching for an empty string always succeeds, so an expected "" needs its own test that the
    // stream stayed empty.
    const auto Says = [](const std::string& text, const std::string& part) {
        return part.empty() ? text.empty() : text.find(part) != std::string::npos;
    };
    // Status 0 means solved, 1 means the level was read but has no solution, and 2 means the file
    // could not be read as a level.
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(LevelTool::Solve(c.file, out, err), c.status) << c.file;
        EXPECT_TRUE(Says(out.str(), c.out)) << c.file << "\n" << out.str();
        EXPECT_TRUE(Says(err.str(), c.err)) << c.file << "\n" << err.str();
    }
}

}  // namespace
