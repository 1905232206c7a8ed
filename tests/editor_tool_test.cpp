// The map tool on a live editor screen: grid layout, painting and erasing strokes, step rows,
// saves and their refusals, the rebuild and the check.
#include "editor/ToolMapReport.h"
#include "editor/Units.h"
#include "editor_fixture.h"

#include "rules/LevelJson.h"
#include "rules/LevelList.h"

namespace editortest {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Counts from the cells themselves, so that the tool's own running NumberItem can be compared with
// a figure that does not depend on it.
int CountNonEmpty(const ToolMap& tool) {
    int n = 0;
    for (int r = 0; r < tool.Row(); ++r)
        for (int c = 0; c < tool.Column(); ++c) n += tool.GridAt(r, c)->id != 0;
    return n;
}

// ---------------------------------------------------------------- grid

TEST_F(EditorTest, GridOfThreeByFourIsCentredOneUnitPerCell) {
    // Cells sit one unit apart around the origin, row 0 on top: four columns give x from -1.5 to
    // 1.5 and three rows give y from 1 down to -1.
    MakeGrid(3, 4);
    ASSERT_EQ(tool->Row(), 3);
    ASSERT_EQ(tool->Column(), 4);
    EXPECT_EQ(tool->GridAt(0, 0)->LocalPosition(), (engine::Vec3{-1.5f, 1, 0}));
    EXPECT_EQ(tool->GridAt(2, 3)->LocalPosition(), (engine::Vec3{1.5f, -1, 0}));
    EXPECT_EQ(tool->GridAt(0, 0)->id, 0);
    EXPECT_EQ(tool->tfContainer->ChildCount(), 12u);
}

TEST_F(EditorTest, CreateMapRefusesSizesThatAreNotWholeNumbersInRange) {
    MakeGrid(2, 2);
    Paint(2, {{0, 0}});
    // The painted cell must outlive each refusal: the sizes are checked before the old grid is
    // taken down. 65 is the first size past the upper limit, and the empty text is refused as
    // well.
    for (const char* bad : {"abc", "2.5", "0", "-1", "65", "", "99999999999", "1e2"}) {
        log.clear();
        Type("txtRowInput", bad);
        Press("CreateMap");
        EXPECT_TRUE(LoggedPart("is not a whole number from 1 to 64")) << bad;
        EXPECT_EQ(tool->Row(), 2) << bad;
        EXPECT_EQ(IdAt(0, 0), 2) << bad << ": the grid was kept";
    }
    // Blanks around a size are accepted here, while the level text of a save is refused for a
    // single blank in front.
    Type("txtRowInput", " 3 ");
    Press("CreateMap");
    EXPECT_EQ(tool->Row(), 3);
}

TEST_F(EditorTest, CreateMapStartsOverWithCellsCountersAndStepRows) {
    MakeGrid(2, 2);
    Paint(1, {{0, 0}, {1, 1}});
    Press("Btn_Help");
    Tap(0, 0);
    ASSERT_EQ(tool->NumberItemHelp(), 1);
    MakeGrid(1, 3);
    EXPECT_EQ(tool->NumberItem(), 0);
    EXPECT_EQ(tool->NumberItemHelp(), 0);
    EXPECT_TRUE(tool->listItemHelp.empty());
    // One frame runs before the lookup, so the old row's node need only be gone from the tree by
    // the next frame.
    Frames(1);
    EXPECT_EQ(app.FindNode("ItemHelp:1", true), nullptr);
    EXPECT_EQ(tool->tfContainer->ChildCount(), 3u);
}

// ---------------------------------------------------------------- painting and erasing

TEST_F(EditorTest, PaintingStartsOnTheFrameAfterThePress) {
    MakeGrid(1, 2);
    Select(2);
    // Two frames are needed: the first one only raises Down, and the second paints the cell under
    // the pointer. A test that looks for paint has to run both.
    app.GetInput().PressPointer(CellScreen(0, 1));
    Frames(1);
    EXPECT_TRUE(tool->Down());
    EXPECT_EQ(IdAt(0, 1), 0);
    Frames(1);
    EXPECT_EQ(IdAt(0, 1), 2);
    EXPECT_EQ(tool->GridAt(0, 1)->render->picture, "tile_block_two");
    app.GetInput().ReleasePointer(CellScreen(0, 1));
    Frames(1);
    EXPECT_FALSE(tool->Down());
}

TEST_F(EditorTest, NothingSelectedStartsNoStroke) {
    MakeGrid(1, 2);
    app.GetInput().PressPointer(CellScreen(0, 0));
    Frames(2);
    EXPECT_FALSE(tool->Down());
    EXPECT_EQ(IdAt(0, 0), 0);
}

TEST_F(EditorTest, PaintingOverAFilledCellReplacesItsIdAndKeepsTheCount) {
    MakeGrid(2, 2);
    Paint(2, {{0, 0}});
    Paint(3, {{0, 0}});
    EXPECT_EQ(IdAt(0, 0), 3);
    EXPECT_EQ(tool->NumberItem(), 1);
}

TEST_F(EditorTest, DraggingBackAndForthOverPaintedCellsChangesNothing) {
    MakeGrid(1, 3);
    Select(13);
    // Five cell visits touch three different cells, and the second drag adds none, so the count
    // must follow cells filled and not cells passed.
    Drag({{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(tool->NumberItem(), 3);
    Drag({{0, 2}, {0, 1}, {0, 0}, {0, 1}});
    EXPECT_EQ(tool->NumberItem(), 3);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(IdAt(0, c), 13);
}

TEST_F(EditorTest, ErasingEmptiesFilledCellsAndLeavesEmptyOnes) {
    MakeGrid(1, 3);
    Paint(5, {{0, 0}});
    Press("Btn_RemoveItem");
    EXPECT_EQ(Units::ID_ItemSelect, 5) << "the eraser leaves the selected id";
    Tap(0, 2);
    EXPECT_EQ(tool->NumberItem(), 1);
    // The stroke crosses the filled cell twice. The count has to go from 1 to 0 on the first pass
    // and stay there on the second, since an empty cell has nothing to give back.
    Drag({{0, 1}, {0, 0}, {0, 1}, {0, 0}});
    EXPECT_EQ(tool->NumberItem(), 0);
    EXPECT_EQ(IdAt(0, 0), 0);
    EXPECT_EQ(tool->GridAt(0, 0)->render->picture, tool->sGrid);
}

TEST_F(EditorTest, PaletteEntryZeroPaintsABlankAndCountsIt) {
    MakeGrid(1, 2);
    Paint(4, {{0, 0}, {0, 1}});
    Paint(0, {{0, 1}});
    EXPECT_EQ(IdAt(0, 1), 0);
    EXPECT_EQ(tool->NumberItem(), 1);
}

TEST_F(EditorTest, NumberItemFollowsTheGridThroughMixedStrokes) {
    MakeGrid(3, 3);
    const Cells all = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    // Count after each stroke: id 1 fills the nine cells, 9; id 8 replaces three, still 9; the
    // eraser empties three cells and meets (1, 2) a second time for nothing, 6; entry 0 blanks two
    // more, 4; id 14 fills (2, 1) and (2, 2), both empty by now, 6.
    Select(1);
    Drag(all);
    Select(8);
    Drag({{1, 0}, {1, 1}, {1, 2}});
    Press("Btn_RemoveItem");
    Drag({{0, 2}, {1, 2}, {2, 2}, {1, 2}});
    Select(0);
    Drag({{2, 0}, {2, 1}});
    Select(14);
    Drag({{2, 1}, {2, 2}});
    EXPECT_EQ(tool->NumberItem(), CountNonEmpty(*tool));
    EXPECT_EQ(tool->NumberItem(), 6);
}

TEST_F(EditorTest, RecordingModeSuspendsPaintingUntilAPaletteEntryIsChosen) {
    MakeGrid(1, 2);
    Select(2);
    // The modes shut each other off: Btn_Help stops painting though id 2 was chosen before,
    // Btn_RemoveItem clears Units::Help, and choosing an entry clears Units::RemoveItem. After
    // that last step a tap paints again.
    Press("Btn_Help");
    Drag({{0, 0}, {0, 1}});
    EXPECT_EQ(tool->NumberItem(), 0);
    Press("Btn_RemoveItem");
    EXPECT_FALSE(Units::Help);
    Select(3);
    EXPECT_FALSE(Units::RemoveItem);
    Tap(0, 0);
    EXPECT_EQ(IdAt(0, 0), 3);
}

TEST_F(EditorTest, APressOnAWidgetPaintsNoCellUnderIt) {
    MakeGrid(1, 1);
    Select(2);
    auto* button = app.FindNodeAs<engine::RectNode>("Save");
    app.GetInput().PressPointer(button->ScreenRect().Center());
    Frames(3);
    EXPECT_EQ(tool->NumberItem(), 0);
}

TEST_F(EditorTest, TheMouseWheelScrollsThePaletteWithinItsLength) {
    auto* view = app.FindNodeAs<engine::RectNode>("viewtfItem");
    ASSERT_NE(view, nullptr);
    // The furthest scroll is the height of the entries that does not fit the view, and it has to
    // be above zero or the test would prove nothing. Both ends must hold: turning down stops at
    // room, and 100 notches back up stop at 0.
    const float room = Item::kHeight * static_cast<float>(tool->listBlockId.size()) - view->Size().y;
    ASSERT_GT(room, 0);
    engine::Input& input = app.GetInput();
    input.MovePointer(view->ScreenRect().Center());
    for (int i = 0; i < 40; ++i) {
        input.AddScroll(-1);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(tool->tfItem->anchoredPosition.y, room);
    auto* last = app.FindNodeAs<engine::RectNode>("Item:14");
    const engine::Rect shown = view->ScreenRect(), item = last->ScreenRect();
    EXPECT_LE(item.y + item.h, shown.y + shown.h + 0.5f) << "the last entry is in view";
    input.AddScroll(100);
    Frames(1);
    EXPECT_FLOAT_EQ(tool->tfItem->anchoredPosition.y, 0);
}

// ---------------------------------------------------------------- step rows

TEST_F(EditorTest, OnlyUnmarkedBlocksGetAStepRow) {
    MakeGrid(2, 4);
    Paint(2, {{0, 0}});
    Paint(8, {{0, 1}});
    Paint(13, {{0, 3}});
    Paint(12, {{1, 1}});
    Paint(7, {{1, 0}});
    Press("Btn_Help");
    // Eight taps give two rows. The empty cell and ids 8, 13 and 12 take no step, and the second
    // taps on (0, 0) and (1, 0) find the cells marked already. The rows keep the order of the
    // taps.
    for (const auto& [r, c] : Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 0}, {0, 0}, {1, 0}}) Tap(r, c);
    EXPECT_EQ(tool->NumberItemHelp(), 2);
    ASSERT_EQ(tool->listItemHelp.size(), 2u);
    EXPECT_EQ(tool->listItemHelp[0]->index, Index(0, 0));
    EXPECT_EQ(tool->listItemHelp[1]->index, Index(1, 0));
}

TEST_F(EditorTest, AStepRowShowsItsCellAsRowCommaColumn) {
    MakeGrid(3, 4);
    Paint(1, {{2, 3}});
    Press("Btn_Help");
    Tap(2, 3);
    // Row names end in a count from 1, while listItemHelp is counted from 0, so txtIndes:1 belongs
    // to listItemHelp[0].
    auto* text = app.FindNodeAs<engine::Text>("txtIndes:1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "(2, 3)");
    EXPECT_EQ(tool->listItemHelp[0]->imgIcon->picture, "tile_block_one");
    EXPECT_TRUE(tool->GridAt(2, 3)->isHelp);
}

TEST_F(EditorTest, ARemovedRowFreesItsCellAndMarkingAgainAppendsARow) {
    MakeGrid(1, 2);
    Paint(1, {{0, 0}});
    Press("Btn_Help");
    Tap(0, 0);
    Press("Remove:1");
    EXPECT_FALSE(tool->GridAt(0, 0)->isHelp);
    EXPECT_EQ(app.FindNode("ItemHelp:1", true), nullptr);
    Tap(0, 0);
    // The removed row keeps its slot as a dead reference, so the new row goes to slot 1 and is
    // named ItemHelp:2. NumberItemHelp counts rows made, not rows left. Code that walks the list
    // has to ask Alive first.
    ASSERT_EQ(tool->listItemHelp.size(), 2u);
    EXPECT_FALSE(tool->listItemHelp[0].Alive());
    EXPECT_TRUE(tool->listItemHelp[1].Alive());
    EXPECT_EQ(tool->NumberItemHelp(), 2);
    EXPECT_NE(app.FindNode("ItemHelp:2"), nullptr);
}

TEST_F(EditorTest, ARemovedMiddleStepIsSavedAllZeroAndTheFirstToggleOnGivesTheDirection) {
    MakeGrid(2, 3);
    Paint(1, {{0, 2}, {1, 1}, {1, 2}});
    Press("Btn_Help");
    Tap(0, 2);
    Tap(1, 1);
    Tap(1, 2);
    // Row 3 is left with two toggles on, tgBottom and then tgTop, yet a step holds one direction:
    // top is expected, not bottom, which was switched on before it.
    Press("tgRight:1");
    Press("tgTop:2");
    Press("tgBottom:3");
    Press("tgTop:3");
    Press("Remove:2");
    SaveAs("5");
    auto saved = LevelJson::ReadFile((Pack1() / "Level_5.json").string());
    ASSERT_TRUE(saved) << saved.Error();
    // The removed step keeps its place as cell (0, 0) with direction left, the all-zero record, so
    // step 3 is still third in the file. The text is searched as well, which fixes how that blank
    // step is written and not only how it is read back.
    const std::vector<IndexHelp> expected = {
        {Index(0, 2), Direction::right}, {Index(0, 0), Direction::left}, {Index(1, 2), Direction::top}};
    EXPECT_EQ(saved.Value().listHelp, expected);
    EXPECT_NE(ReadText(Pack1() / "Level_5.json").find(R"({"index":{"row":0,"column":0},"dir":0})"), std::string::npos);
}

TEST_F(EditorTest, AStepWithNoToggleOnIsLeft) {
    MakeGrid(1, 2);
    Paint(1, {{0, 1}});
    Press("Btn_Help");
    Tap(0, 1);
    // GridLevel builds the record in memory from level 1, 1 row and 2 columns, so the direction
    // can be checked without a save.
    EXPECT_EQ(tool->GridLevel(1, 1, 2).listHelp, (std::vector<IndexHelp>{{Index(0, 1), Direction::left}}));
}

// ---------------------------------------------------------------- saving


// MakeOneRowLevel: a two-block at the left of one row of three cells, two floor cells to its right,
// and its solution, one swipe right.
class EditorSave : public EditorTest {
protected:
    // Leaves step recording on and the right toggle of row 1 pressed; a test that presses
    // tgRight:1 again switches it off.
    void MakeOneRowLevel() {
        MakeGrid(1, 3);
        Paint(2, {{0, 0}});
        Paint(13, {{0, 1}, {0, 2}});
        Press("Btn_Help");
        Tap(0, 0);
        Press("tgRight:1");
    }
};

TEST_F(EditorSave, WritesTheRecordOnOneLineInRowMajorOrder) {
    MakeOneRowLevel();
    SaveAs("1");
    // The whole text is compared, so the order of the fields and the absence of blanks are fixed
    // too. Direction right is written as 2.
    EXPECT_EQ(ReadText(Pack1() / "Level_1.json"),
              R"({"level":1,"row":1,"column":3,"listItem":[{"id":2,"index":{"row":0,"column":0}},)"
              R"({"id":13,"index":{"row":0,"column":1}},{"id":13,"index":{"row":0,"column":2}}],)"
              R"("listHelp":[{"index":{"row":0,"column":0},"dir":2}]})");
    EXPECT_TRUE(Logged("---------------------------Success-------------------------Level_1"));
    EXPECT_EQ(tool->LastLevel(), 1);
}

// Links planted under the levels folder where its temporary files once went, pointing outside.
TEST_F(EditorSave, SaveAndRebuildNeverWriteThroughALinkInTheLevelsFolder) {
    TempData elsewhere;
    const fs::path outside = elsewhere.path / "outside.json";
    for (const char* name : {"Pack1/Level_1.json.tmp", "Pack1/Level_1.json.tmp.tmp", "levels.json.tmp"})
        fs::create_symlink(outside, data.path / "Resources/Files" / name);
    // The rebuild wants a file for each level up to numberLevel, so one saved level is enough for
    // it to run to its end.
    tool->numberLevel = 1;
    MakeOneRowLevel();
    SaveAs("1");
    Press("ConvertJsonToObject");
    // The links dangle, as outside.json does not exist yet: a write that follows one would create
    // it, so its absence shows that no write went through.
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(LevelJson::ReadFile((Pack1() / "Level_1.json").string()).Value().level, 1);
    EXPECT_TRUE(LevelList::LoadPacked((data.path / "Resources").string()));
}

TEST_F(EditorSave, RefusesInputsThatAreNotWholeNumbersOrDisagreeWithTheGrid) {
    struct Case {
        const char *level, *row, *column, *message;
    };
    // -4294967293 is 3 - 2^32, so a conversion that drops the high bits would give 3, the right
    // column count, and let the save through. The last case passes the number checks and fails
    // only on the grid's real size.
    const Case cases[] = {
        {"abc", "1", "3", "Level not is type Number"},
        {"", "1", "3", "Level not is type Number"},
        {" 1", "1", "3", "Level not is type Number"},
        {"1/../../x", "1", "3", "Level not is type Number"},
        {"1", "x", "3", "row input not is type Number"},
        {"1", "1", "", "column not is type Number"},
        {"2.5", "1", "3", "Level \"2.5\" is not a whole number that fits 32 bits"},
        {"99999999999", "1", "3", "Level \"99999999999\" is not a whole number that fits 32 bits"},
        {"1", "1.0", "3", "row input \"1.0\" is not a whole number that fits 32 bits"},
        {"1", "1", "-4294967293", "column \"-4294967293\" is not a whole number that fits 32 bits"},
        {"1", "2", "3", "size 2 x 3 differs from the grid made, 1 x 3: press CreateMap first"},
    };
    MakeOneRowLevel();
    for (const Case& c : cases) {
        log.clear();
        Type("txtRowInput", c.row);
        Type("txtColumnInput", c.column);
        SaveAs(c.level);
        EXPECT_TRUE(Logged(c.message)) << c.level << " " << c.row << " " << c.column;
        EXPECT_TRUE(Logged("Data level error!")) << c.level;
        EXPECT_TRUE(FilesUnder(data.path).empty()) << c.level;
    }
}

TEST_F(EditorSave, AnExistingLevelIsNeverOverwrittenAnd07IsCheckedAsLevel7) {
    WriteText(Pack1() / "Level_7.json", "old");
    MakeOneRowLevel();
    SaveAs("7");
    EXPECT_TRUE(Logged("file exited"));
    // "07" has to be looked up as level 7, or Level_07.json would be written beside Level_7.json
    // with the same level number in both.
    SaveAs("07");
    EXPECT_EQ(std::count(log.begin(), log.end(), "file exited"), 2);
    EXPECT_EQ(ReadText(Pack1() / "Level_7.json"), "old");
    EXPECT_EQ(FilesUnder(data.path), std::vector<std::string>{"Resources/Files/Pack1/Level_7.json"});

    fs::remove(Pack1() / "Level_7.json");
    SaveAs("07");
    ASSERT_TRUE(fs::exists(Pack1() / "Level_07.json")) << "the file name carries the text as typed";
    EXPECT_EQ(LevelJson::ReadFile((Pack1() / "Level_07.json").string()).Value().level, 7);
}

TEST_F(EditorSave, AnExistingFileInAnotherPackFolderIsNotOverwrittenEither) {
    tool->packs = "Pack2";
    const fs::path existing = data.path / "Resources/Files/Pack2/Level_3.json";
    WriteText(existing, "mine");
    MakeOneRowLevel();
    SaveAs("3");
    EXPECT_TRUE(Logged("file exited"));
    EXPECT_EQ(ReadText(existing), "mine");
    SaveAs("4");
    EXPECT_TRUE(fs::exists(data.path / "Resources/Files/Pack2/Level_4.json"));
}

TEST_F(EditorSave, APackFolderThatIsNotAPlainNameWritesNothing) {
    MakeOneRowLevel();
    for (const char* pack : {"../evil", "..", ".", "a/b", "/tmp/evil", "", ".hidden", "Pack1\\..\\x", "Pack 1"}) {
        log.clear();
        // packs is set on the tool itself, past the check that EditorConfig::Parse makes, so the
        // save has to refuse the name on its own.
        tool->packs = pack;
        SaveAs("4");
        EXPECT_TRUE(LoggedPart("is not a plain folder name: nothing written")) << pack;
        EXPECT_TRUE(FilesUnder(data.path).empty()) << pack;
    }
    // Joining a std::filesystem path with an absolute one drops the left side, so "/tmp/evil"
    // would land outside the data folder, where FilesUnder does not look.
    EXPECT_FALSE(fs::exists("/tmp/evil/Level_4.json"));
}

TEST_F(EditorSave, OnlyALevelNumberCanNameTheFile) {
    // WriteDataToFile is called directly here, without the input checks of Save, and must refuse
    // the name by itself.
    for (const char* name : {"../1", "1/../../x", "1.5", "a", "", "1 "}) {
        EXPECT_FALSE(tool->WriteDataToFile(name, "{}")) << name;
    }
    EXPECT_TRUE(FilesUnder(data.path).empty());
}

TEST_F(EditorSave, NextLevelNumberFollowsTheLastSave) {
    MakeOneRowLevel();
    SaveAs("7");
    // CountLevel puts the last saved level plus one into txtLevel, 7 to 8, and the next Save reads
    // it from there.
    Press("CountLevel");
    EXPECT_EQ(app.FindNodeAs<engine::TextInput>("txtLevel")->GetText(), "8");
    Press("Save");
    EXPECT_TRUE(fs::exists(Pack1() / "Level_8.json"));
}

TEST_F(EditorSave, RebuildPacksEveryLevelFileOrKeepsTheOldListWhenOneIsMissing) {
    tool->numberLevel = 2;
    MakeOneRowLevel();
    SaveAs("1");
    Press("ConvertJsonToObject");
    // Level 1 is there and level 2 is not: one gap stops the rebuild before the packed list is
    // written, so a half list cannot appear.
    EXPECT_TRUE(LoggedPart("Level_2.json: missing or unreadable; the level list is not rebuilt"));
    EXPECT_FALSE(fs::exists(data.path / "Resources" / LevelList::kPackedPath));

    SaveAs("2");
    Press("ConvertJsonToObject");
    auto packed = LevelList::LoadPacked((data.path / "Resources").string());
    ASSERT_TRUE(packed) << packed.Error();
    ASSERT_EQ(packed.Value().levels.size(), 2u);
    EXPECT_EQ(packed.Value().levels[1].level, 2);
    EXPECT_EQ(tool->dataLevels.levels.size(), 2u);
}

TEST_F(EditorSave, RebuildNamesAFileThatDoesNotReadAndTheField) {
    tool->numberLevel = 1;
    const std::pair<const char*, const char*> cases[] = {
        {"{\"level\": 1", "Level_1.json: not JSON"},
        {R"({"level":1,"row":1e400,"column":1,"listItem":[]})", "Level_1.json: row: the number 1e400 is out of range"},
    };
    for (const auto& [text, fault] : cases) {
        log.clear();
        WriteText(Pack1() / "Level_1.json", text);
        Press("ConvertJsonToObject");
        EXPECT_TRUE(LoggedPart(fault)) << text;
        EXPECT_TRUE(LoggedPart("the level list is not rebuilt")) << text;
        EXPECT_FALSE(fs::exists(data.path / "Resources" / LevelList::kPackedPath));
    }
}

// ---------------------------------------------------------------- check

TEST_F(EditorSave, CheckSolvesGradesAndReplaysTheRecordedSteps) {
    MakeOneRowLevel();
    Press("Btn_Check");
    EXPECT_TRUE(Logged("Check: solvable in 1 moves: (0, 0) right"));
    EXPECT_TRUE(LoggedPart("Check: 1 solutions;"));
    EXPECT_TRUE(Logged("Check: the recorded steps play to a win"));

    log.clear();
    // Pressing tgRight:1 again switches it off, so that tgBottom is the only toggle on when the
    // steps are replayed.
    Press("tgRight:1");
    Press("tgBottom:1");
    Press("Btn_Check");
    EXPECT_TRUE(LoggedPart("Check: the recorded steps do not win: step 1 ")) << testing::PrintToString(log);

    log.clear();
    Press("tgBottom:1");  // no toggle on: left, the blank step
    Press("Btn_Check");
    EXPECT_TRUE(LoggedPart("the blank pattern")) << testing::PrintToString(log);

    log.clear();
    // The removed row still holds its slot, but with no other step left the check must say that
    // none is recorded, not that a blank step fails.
    Press("Remove:1");
    Press("Btn_Check");
    EXPECT_TRUE(Logged("Check: no steps recorded"));
}

TEST_F(EditorTest, CheckReportsAGridThatCannotBeSolved) {
    MakeGrid(1, 2);
    Paint(3, {{0, 0}});
    Paint(13, {{0, 1}});
    Press("Btn_Check");
    EXPECT_TRUE(LoggedPart("Check: not solvable"));
    EXPECT_TRUE(Logged("Check: no steps recorded"));
}

// ---------------------------------------------------------------- on screen

TEST_F(EditorSave, WhatSaveAndCheckSayIsShownOnTheScreenColouredByTheWorstLine) {
    auto status = [this] { return app.FindNodeAs<engine::Text>("txtStatus", true); };
    ASSERT_NE(status(), nullptr);
    MakeOneRowLevel();
    struct Case {
        const char* button;
        const char* level;
        const char* shown;
        engine::Color color;
    };
    // The cases depend on their order: the first save creates Level_1.json, and the same press
    // then meets that file and is refused.
    const Case cases[] = {
        {"Save", "1", "Save:\n---------------------------Success-------------------------Level_1", ToolMapReport::kGood},
        {"Save", "1", "Save:\nfile exited", ToolMapReport::kWarning},
        {"Save", "x", "Save:\nLevel not is type Number\nData level error!", ToolMapReport::kWarning},
        {"Btn_Check", "1", "Check:\nsolvable in 1 moves: (0, 0) right\n", ToolMapReport::kGood},
    };
    for (const Case& c : cases) {
        Type("txtLevel", c.level);
        Press(c.button);
        EXPECT_EQ(status()->GetText().substr(0, std::string(c.shown).size()), c.shown) << c.button << " " << c.level;
        EXPECT_EQ(status()->color, c.color) << c.button << " " << c.level;
    }
    EXPECT_NE(status()->GetText().find("the recorded steps play to a win"), std::string::npos) << status()->GetText();
    EXPECT_FALSE(status()->richText) << "a typed level text is shown as typed";
}

TEST_F(EditorTest, EveryPaletteEntryShowsItsIdAndADistinctName) {
    std::vector<std::string> names;
    for (const BlockInfo& block : tool->listBlockId) {
        const std::string id = std::to_string(block.id);
        auto* txtID = app.FindNodeAs<engine::Text>("txtID:" + id, true);
        auto* txtName = app.FindNodeAs<engine::Text>("txtName:" + id, true);
        ASSERT_TRUE(txtID && txtName) << id;
        EXPECT_EQ(txtID->GetText(), id);
        EXPECT_FALSE(txtName->GetText().empty()) << id;
        names.push_back(txtName->GetText());
    }
    EXPECT_EQ(app.FindNodeAs<engine::Text>("txtName:0", true)->GetText(), "no cell");
    EXPECT_EQ(app.FindNodeAs<engine::Text>("txtName:13", true)->GetText(), "floor");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two entries share a name";
}

}  // namespace
}  // namespace editortest
