/*
 * Checks how levels and help texts are read from JSON, written back and found on disk. The string
 * tests hand text to a reader and compare either the value it returns or its error, which carries
 * the file name passed in and the path of the field at fault. The fixture tests work on real files
 * in a temporary folder: they write one file a level, pack the levels into one list, and load them
 * with the packed list good, damaged or absent. The same folder holds the symbolic links that text
 * file writes must not follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rules/HelpJson.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "rules/TextFile.h"

namespace {

// Kept without spaces and with its keys in the order the writer uses, because a test below
// compares the written text with it character for character. Other tests take it as a ready valid
// level.
const char* kExample =
    R"({"level":1,"row":1,"column":3,"listItem":[{"id":2,"index":{"row":0,"column":0}},)"
    R"({"id":13,"index":{"row":0,"column":1}},{"id":13,"index":{"row":0,"column":2}}],)"
    R"("listHelp":[{"index":{"row":0,"column":0},"dir":2}]})";

TEST(LevelJson, ReadsTheRecordAndWritesItBackKeyForKey) {
    auto level = LevelJson::Read(kExample, "example");
    ASSERT_TRUE(level) << level.Error();
    EXPECT_EQ(level.Value().row, 1);
    EXPECT_EQ(level.Value().column, 3);
    ASSERT_EQ(level.Value().listItem.size(), 3u);
    EXPECT_EQ(level.Value().listItem[1].id, 13);
    EXPECT_EQ(level.Value().listItem[2].index, Index(0, 2));
    ASSERT_EQ(level.Value().listHelp.size(), 1u);
    EXPECT_EQ(level.Value().listHelp[0].dir, Direction::right);
    // Compares text, not values: a changed key order, added white space or a dropped listHelp
    // would fail here even if the result still read back as the same level.
    EXPECT_EQ(LevelJson::Write(level.Value()), kExample);
}

// The reader checks types and the range of ids, not whether a cell lies on the board: row 9,
// column -4 is accepted on a 2 by 2 board and kept as it is. A missing listHelp and an empty one
// both mean that the level has no solution.
TEST(LevelJson, LoadsWhatTheBoardSkipsAndReadsNoSolutionAsEmpty) {
    const char* text =
        R"({"level":0,"row":2,"column":2,"listItem":[{"id":0,"index":{"row":9,"column":-4}},)"
        R"({"id":14,"index":{"row":1,"column":1}}]})";
    auto level = LevelJson::Read(text, "t");
    ASSERT_TRUE(level) << level.Error();
    EXPECT_EQ(level.Value().listItem[0], (ItemIfo{0, Index(9, -4)}));
    EXPECT_FALSE(level.Value().HasSolution());
    auto empty = LevelJson::Read(R"({"level":0,"row":1,"column":1,"listItem":[],"listHelp":[]})", "t");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty.Value().HasSolution());
}

// A step is blank only when row 0, column 0 and left come together. The other two checks change
// one part each, the direction and then the column, and either change makes it a real step.
TEST(LevelJson, BlankStepIsRecognised) {
    EXPECT_TRUE(IndexHelp(Index(0, 0), Direction::left).IsBlank());
    EXPECT_FALSE(IndexHelp(Index(0, 0), Direction::top).IsBlank());
    EXPECT_FALSE(IndexHelp(Index(0, 1), Direction::left).IsBlank());
}

// One broken text and a piece of the message it must give. The piece is searched for anywhere
// after the file name, so it need not be the whole message.
struct BadCase {
    const char* text;
    const char* fault;
};

class LevelJsonFaults : public testing::TestWithParam<BadCase> {};

// Calling rfind with position 0 can match only at the start, so the message must open with the
// path exactly as it was passed in, followed by a colon.
TEST_P(LevelJsonFaults, NameTheFileAndTheFault) {
    auto level = LevelJson::Read(GetParam().text, "Files/Pack1/Level_7.json");
    ASSERT_FALSE(level);
    EXPECT_EQ(level.Error().rfind("Files/Pack1/Level_7.json: ", 0), 0u) << level.Error();
    EXPECT_NE(level.Error().find(GetParam().fault), std::string::npos) << level.Error();
}

// The range cases sit right at the limits: 0 and 65 around 1..64, -1 and 18 around 0..17, 4 just
// past 0..3. The column 4294967296 is 2 to the 32nd, which would become a valid 0 if it were cut
// to 32 bits instead of refused. A listHelp of null is a fault, although leaving the key out is
// not.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelJsonFaults,
    testing::Values(
        BadCase{"", "not JSON"},
        BadCase{R"({"level":1,"row":1,)", "not JSON"},
        BadCase{"[]", "document: expected an object"},
        BadCase{R"({"row":1,"column":1,"listItem":[]})", "level: missing"},
        BadCase{R"({"level":1,"row":"3","column":1,"listItem":[]})", "row: expected an integer, found string"},
        BadCase{R"({"level":1,"row":2.5,"column":1,"listItem":[]})", "row: expected an integer, found a fraction"},
        BadCase{R"({"level":1,"row":0,"column":1,"listItem":[]})", "row: 0 is outside 1..64"},
        BadCase{R"({"level":1,"row":1,"column":65,"listItem":[]})", "column: 65 is outside 1..64"},
        BadCase{R"({"level":1,"row":1,"column":1})", "listItem: missing"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":{}})", "listItem: expected an array"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[{"id":18,"index":{"row":0,"column":0}}]})",
                "listItem[0].id: 18 is outside 0..17"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[{"id":-1,"index":{"row":0,"column":0}}]})",
                "listItem[0].id: -1 is outside 0..17"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0}}]})",
                "listItem[0].index.column: missing"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0,"column":4294967296}}]})",
                "does not fit in 32 bits"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[],"listHelp":[{"index":{"row":0,"column":0},"dir":4}]})",
                "listHelp[0].dir: 4 is outside 0..3"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[],"listHelp":null})",
                "listHelp: expected an array, found null"},
        BadCase{R"({"level":1,"row":1,"column":1,"listItem":[{"id":99999999999999999999,"index":{"row":0,"column":0}}]})",
                "listItem[0].id: 1e+20 does not fit in 32 bits"}));

// A number past the range of a double is no syntax fault: the library gives no place for it, yet
// the message must still name the file and the field, in every reader.
TEST(JsonReaders, NumbersOutOfRangeNameTheFileAndTheField) {
    using Reader = std::string (*)(const std::string&);
    // The three readers return different result types. Wrapping each in a lambda that returns just
    // the error text gives them one signature, and as they capture nothing they convert to the
    // plain function pointer Reader.
    const Reader level = [](const std::string& t) { return LevelJson::Read(t, "Level_7.json").Error(); };
    const Reader packed = [](const std::string& t) { return LevelList::ReadPacked(t, "levels.json").Error(); };
    const Reader help = [](const std::string& t) { return HelpJson::Read(t, "help.json").Error(); };
    // The number is quoted as the text spells it, so -1E999 keeps its capital E. It is a fault
    // even under an unknown key such as note, whose value is otherwise skipped. A number standing
    // alone is placed at "document", and a path 20 arrays deep is cut short with its depth added.
    const struct {
        Reader read;
        std::string text;
        const char* error;
    } cases[] = {
        {level, R"({"level":1,"row":1e400,"column":1,"listItem":[]})",
         "Level_7.json: row: the number 1e400 is out of range"},
        {level, R"({"level":1,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0,"column":-1E999}}]})",
         "Level_7.json: listItem[0].index.column: the number -1E999 is out of range"},
        {level, R"({"level":1,"row":1,"column":1,"listItem":[],"note":[0,[1,2e400]]})",
         "Level_7.json: note[1][1]: the number 2e400 is out of range"},
        {level, "1e400", "Level_7.json: document: the number 1e400 is out of range"},
        {level, std::string(20, '[') + "1e400" + std::string(20, ']'),
         "Level_7.json: [0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]... (20 levels deep): the number 1e400 is "
         "out of range"},
        {packed, std::string(R"({"levels":[)") + kExample + R"(,{"level":1e400}]})",
         "levels.json: levels[1].level: the number 1e400 is out of range"},
        {help, R"({"levelHelp":[{"level":0,"textHelp":"a"},{"level":1e400,"textHelp":"b"}]})",
         "help.json: levelHelp[1].level: the number 1e400 is out of range"},
    };
    // Here the whole message must match, unlike the table of faults above, where a piece is
    // enough.
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.error) << c.text;
}

// Keys may come in any order, unknown ones are skipped, and a key given twice counts with its last
// value; what the tools write reads back as it was.
TEST(LevelJson, ReadsKeysInAnyOrderAndTheLastOfARepeatedOne) {
    // A repeated key replaces the earlier value whole, with no merging: the second index has only
    // a row, so its column is missing although the first index had one. A wrong type in a value
    // that is later replaced does no harm, as with row "x" and then 2. Broken syntax is reported
    // before a wrong field, and row 0 before the id 99 that stands earlier in the text.
    const struct {
        const char* text;
        const char* readAs;  // written back in the record's own order, or the fault
    } cases[] = {
        {R"({"level":-3,"row":64,"column":1,"listItem":[],"listHelp":[]})",
         R"({"level":-3,"row":64,"column":1,"listItem":[],"listHelp":[]})"},
        {R"({"listHelp":[{"dir":3,"index":{"column":-2,"row":7}}],"column":2,"row":2,"level":0,)"
         R"("listItem":[{"index":{"column":1,"row":1},"id":17}]})",
         R"({"level":0,"row":2,"column":2,"listItem":[{"id":17,"index":{"row":1,"column":1}}],)"
         R"("listHelp":[{"index":{"row":7,"column":-2},"dir":3}]})"},
        {R"({"level":1,"row":1,"column":1,"listItem":[],"extra":{"row":"x","listItem":5}})",
         R"({"level":1,"row":1,"column":1,"listItem":[],"listHelp":[]})"},
        {R"({"level":1,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0,"column":0}}],)"
         R"("listItem":[{"id":2,"index":{"row":0,"column":0}}]})",
         R"({"level":1,"row":1,"column":1,"listItem":[{"id":2,"index":{"row":0,"column":0}}],"listHelp":[]})"},
        {R"({"level":1,"row":"x","row":2,"column":1,"listItem":[]})",
         R"({"level":1,"row":2,"column":1,"listItem":[],"listHelp":[]})"},
        {R"({"level":1,"row":1,"column":1,"listItem":[{"id":1,"index":{"row":0,"column":0},"index":{"row":5}}]})",
         "t: listItem[0].index.column: missing"},
        {R"({"level":1,"row":1,"column":1,"listItem":[]} x)", "t: not JSON"},
        {R"({"level":1,"row":1,"column":1,"listItem":[[]]})", "t: listItem[0]: expected an object, found array"},
        {R"({"listItem":[{"id":99}],"row":0,"level":1,"column":1})", "t: row: 0 is outside 1..64"},
        {R"({"level":1,"row":"3","column":1,"listItem":[],"listHelp":[{"dir":1}],)", "t: not JSON"},
    };
    for (const auto& c : cases) {
        auto level = LevelJson::Read(c.text, "t");
        const std::string got = level ? LevelJson::Write(level.Value()) : level.Error();
        // Only as many characters as readAs has are compared, so a message may go on after the
        // listed text, for instance after "not JSON".
        EXPECT_EQ(got.substr(0, std::string(c.readAs).size()), c.readAs) << c.text;
    }
    Level level = LevelJson::Read(kExample, "t").Value();
    // Compares levels rather than text, since the second argument of Write may change the layout
    // but not what is read back.
    EXPECT_EQ(LevelJson::Read(LevelJson::Write(level, 2), "t").Value(), level);
    // The same level stands in the table twice, so the packed list must accept two entries with
    // equal level numbers and keep both in order.
    DataScriptTable table{{level, level}};
    auto packed = LevelList::ReadPacked(LevelList::WritePacked(table), "levels.json");
    ASSERT_TRUE(packed) << packed.Error();
    EXPECT_EQ(packed.Value().levels, table.levels);
}

// A file that cannot be opened comes back as an error like any other fault, with the path first.
TEST(LevelJson, MissingFileIsAnErrorNamingIt) {
    auto level = LevelJson::ReadFile("no/such/Level_1.json");
    ASSERT_FALSE(level);
    EXPECT_EQ(level.Error().rfind("no/such/Level_1.json: cannot open", 0), 0u) << level.Error();
}

// Gives each test its own folder in the system's temporary directory, named after the test, so
// that tests running side by side do not touch each other's files.
class LevelListTest : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("fl_levels_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that stopped before TearDown may have left; old level files would
        // upset the counts and the missing file tests.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Files/Pack1");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The levels differ only in their number, which is enough to tell from a loaded list which
    // file an entry came from.
    Level Numbered(int n) {
        Level level = LevelJson::Read(kExample, "example").Value();
        level.level = n;
        return level;
    }
    // Writes levels 1 to count, with no gap. ASSERT_TRUE returns from the function it stands in,
    // so this helper must return void, and a failed write ends the helper, not the test that
    // called it.
    void WriteFiles(int count) {
        for (int n = 1; n <= count; ++n) {
            ASSERT_TRUE(LevelJson::WriteFile(Numbered(n), LevelList::LevelFilePath(dir.string(), n)));
        }
    }
    std::filesystem::path dir;
};

TEST_F(LevelListTest, FilesLoadInOrderAndPackRoundTrips) {
    WriteFiles(3);
    EXPECT_EQ(LevelList::CountLevelFiles(dir.string()), 3);
    auto files = LevelList::LoadFiles(dir.string(), 3);
    ASSERT_TRUE(files) << files.Error();
    ASSERT_EQ(files.Value().levels.size(), 3u);
    // Level n lands at position n - 1, so the third entry must carry number 3.
    EXPECT_EQ(files.Value().levels[2].level, 3);

    ASSERT_TRUE(LevelList::SavePacked(files.Value(), dir.string()));
    auto loaded = LevelList::Load(dir.string(), 3);
    ASSERT_TRUE(loaded) << loaded.Error();
    // The packed list and the files hold the same levels, so the table alone cannot tell which was
    // read. An empty fallbackReason shows that the packed list was used.
    EXPECT_TRUE(loaded.Value().fallbackReason.empty());
    EXPECT_EQ(loaded.Value().table.levels, files.Value().levels);
}

TEST_F(LevelListTest, DamagedPackedListFallsBackToTheFiles) {
    WriteFiles(2);
    // Valid JSON whose only level lacks its row: the list is refused for its content, not its
    // syntax. Loading still succeeds from the two files, and the reason for the fallback is kept
    // for the caller.
    ASSERT_TRUE(TextFile::Write((dir / LevelList::kPackedPath).string(), R"({"levels":[{"level":1}]})"));
    auto loaded = LevelList::Load(dir.string(), 2);
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value().table.levels.size(), 2u);
    EXPECT_NE(loaded.Value().fallbackReason.find("levels.json: levels[0].row: missing"), std::string::npos)
        << loaded.Value().fallbackReason;
}

// No packed list is saved here and only two files exist, so asking for three must fail as a whole
// instead of returning a shorter list.
TEST_F(LevelListTest, MissingFileNamesIt) {
    WriteFiles(2);
    auto loaded = LevelList::Load(dir.string(), 3);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.Error().find("Level_3.json: cannot open"), std::string::npos) << loaded.Error();
}

// A link planted where a temporary file could go, or at the target itself, points outside the
// folder: no write may go through it, and no temporary file is left behind.
TEST_F(LevelListTest, WritesNeverFollowALinkPlantedInTheFolder) {
    // The link's target lies beside the Files folder, so emptying Files/Pack1 leaves it alone, yet
    // still under dir, where TearDown removes it.
    const std::filesystem::path outside = dir / "outside.txt", target = dir / "Files/Pack1/Level_1.json";
    struct Case {
        bool replace;        // Write, else WriteNew
        const char* linkAt;  // beside the target; "" for the target's own name
        bool linkDangles;    // the link's target does not exist
        bool written;
    };
    // Write replaces whatever holds the target's name, a link included. WriteNew refuses when the
    // name is taken, and a dangling link counts as taken. A link at a temporary name stops neither
    // of them; they must get by without using it.
    const Case cases[] = {
        {true, ".tmp", false, true},  {true, ".tmp", true, true},   {true, "", false, true},
        {false, ".tmp", false, true}, {false, ".tmp.tmp", true, true}, {false, "", false, false},
        {false, "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replace ? "Write " : "WriteNew ") + c.linkAt + (c.linkDangles ? " dangling" : ""));
        // Each case starts with the planted link as the only entry in the folder, which the count
        // at the end relies on. The outside file goes too, or a dangling link would find the one
        // made by the case before.
        std::filesystem::remove_all(dir / "Files/Pack1");
        std::filesystem::create_directories(dir / "Files/Pack1");
        std::filesystem::remove(outside);
        if (!c.linkDangles) std::ofstream(outside) << "mine";
        const std::filesystem::path link = target.string() + c.linkAt;
        std::filesystem::create_symlink(outside, link);
        const Status s = c.replace ? TextFile::Write(target.string(), "level") : TextFile::WriteNew(target.string(), "level");
        EXPECT_EQ(s.Ok(), c.written) << s.Error();
        // A write through a dangling link would create the outside file, so it must still be
        // absent. Where it existed, its text must still be "mine".
        EXPECT_EQ(std::filesystem::exists(outside), !c.linkDangles);
        if (!c.linkDangles) {
            EXPECT_EQ(TextFile::Read(outside.string()).Value(), "mine");
        }
        if (c.written) {
            // Reading follows links, so the right text alone would not prove that the target is a
            // real file; is_symlink looks at the name itself.
            EXPECT_FALSE(std::filesystem::is_symlink(target));
            EXPECT_EQ(TextFile::Read(target.string()).Value(), "level");
        }
        const auto names = std::distance(std::filesystem::directory_iterator(dir / "Files/Pack1"),
                                         std::filesystem::directory_iterator());
        // After a successful write with the link beside the target, two names remain: the link and
        // the new file. With the link at the target's own name there is one, either the file that
        // replaced it or the link left in place by a refusal. One more would be a leftover.
        EXPECT_EQ(names, c.written && *c.linkAt ? 2 : 1) << "a temporary file was left";
    }
}

// The quotes inside the second text check that the writer escapes them and the reader restores
// them. Levels 0 and 48 show that entries need not be consecutive.
TEST(HelpJson, RoundTripsAndRejectsFaults) {
    DataHelpGame help;
    help.levelHelp = {{0, "Swipe a block"}, {48, "Ice \"does not\" count"}};
    auto back = HelpJson::Read(HelpJson::Write(help), "help.json");
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().levelHelp, help.levelHelp);

    // Unlike a repeated JSON key, where the last value counts, a second entry for the same level
    // is an error.
    const std::pair<const char*, const char*> faults[] = {
        {"{}", "levelHelp: missing"},
        {R"({"levelHelp":[{"level":1}]})", "levelHelp[0].textHelp: missing"},
        {R"({"levelHelp":[{"level":1,"textHelp":3}]})", "textHelp: expected a string"},
        {R"({"levelHelp":[{"level":1,"textHelp":"a"},{"level":1,"textHelp":"b"}]})", "level 1 already has"},
    };
    for (const auto& [text, fault] : faults) {
        auto bad = HelpJson::Read(text, "help.json");
        ASSERT_FALSE(bad) << text;
        EXPECT_NE(bad.Error().find(fault), std::string::npos) << bad.Error();
    }
}

}  // namespace
