// Building the board of a level on the game-play screen, fitting it, finding its cells; the cell's
// own basic operations; the hub's level data.
#include <filesystem>
#include <fstream>

#include "rules/LevelList.h"
#include "board/TileActivedType.h"
#include "board_fixture.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/StopBlock.h"

namespace {

using boardtest::BoardTest;

// One board size on one screen width, with the scale the board must end up with.
struct ScaleCase {
    int row, column;
    int screenWidth;  // of a 1280 px tall screen
    float scale;      // the container's, after start
};

// BoardTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ScaleMapTest : public BoardTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleMapTest, FitsTheBoardToItsSize) {
    const ScaleCase& sc = GetParam();
    // The screen size has to be set before the level opens, because the expected scale is the one
    // the board has after its start.
    app->SetScreenSize(sc.screenWidth, 1280);
    Open(testmap::LevelFromMap(std::vector<std::string>(sc.row, std::string(sc.column, '.'))));
    EXPECT_NEAR(board->tfContainerMap->LocalScale().x, sc.scale, 1e-5);
    EXPECT_NEAR(board->tfContainerMap->LocalScale().y, sc.scale, 1e-5);
    EXPECT_FLOAT_EQ(board->ratioScaleScreen, board->tfContainerMap->LocalScale().x);
}

// At 720 wide the screen is exactly 9:16 (720 / 1280 = 0.5625), so the scale is the bare value for
// the board's size. At 600 the share is 0.46875 / 0.5625 = 0.8333, and 0.85 becomes about 0.708.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleMapTest,
                         testing::Values(ScaleCase{3, 3, 720, 1.0f}, ScaleCase{4, 2, 720, 1.0f},
                                         ScaleCase{5, 5, 720, 0.95f}, ScaleCase{6, 4, 720, 0.85f},
                                         ScaleCase{3, 7, 720, 0.8f}, ScaleCase{8, 8, 720, 0.8f},
                                         // Sizes outside the table keep the starting scale.
                                         ScaleCase{3, 9, 720, 1.0f}, ScaleCase{2, 2, 720, 1.0f},
                                         // Exactly 1.6 is not tall: no correction.
                                         ScaleCase{6, 4, 800, 0.85f},
                                         // Taller than 9:16: scaled down by the width's share.
                                         ScaleCase{6, 4, 600, 0.85f * (600.0f / 1280.0f) / 0.5625f}));

TEST_F(BoardTest, CellsSitOneUnitApartCentredOnTheContainer) {
    OpenMap({"...", "..."});
    ASSERT_EQ(board->gridCell.size(), 2u);
    ASSERT_EQ(board->gridCell[0].size(), 3u);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Cell* c = At(i, j);
            EXPECT_EQ(c->Parent(), board->tfContainerMap);
            EXPECT_EQ(c->row, i);
            EXPECT_EQ(c->column, j);
            // The middle of the grid lies on the container's origin: three columns give x = -1, 0,
            // 1 and two rows give y = 0.5, -0.5, with row 0 on top.
            EXPECT_EQ(c->LocalPosition(), engine::Vec3(j - 1.0f, 0.5f - i, 0));
            EXPECT_EQ(c->LocalScale(), engine::Vec3(1, 1, 1));
        }
    }
}

TEST_F(BoardTest, ListedCellsAreShownHolesStayHidden) {
    Level level = testmap::LevelFromMap({"2.", "B#"});
    level.listItem.push_back({0, Index(1, 1)});   // a blank slot places nothing
    level.listItem.push_back({3, Index(5, 0)});   // outside the board: skipped
    level.listItem.push_back({3, Index(0, -1)});
    Open(level);
    const Cell* hole = At(1, 1);
    // A hole still has a Cell in the grid, so a lookup inside the rectangle gives an object to
    // ask, hidden and without kinds.
    EXPECT_FALSE(hole->ActiveSelf());
    EXPECT_EQ(hole->typeCell, GridType::none);
    EXPECT_EQ(hole->typeTile, TileType::none);
    EXPECT_EQ(hole->id, 0);

    const Cell* floor = At(0, 1);
    EXPECT_TRUE(floor->ActiveSelf());
    EXPECT_TRUE(floor->bgCell->ActiveSelf());
    // 13 is the id of bare floor. It has no tile picture, hence the empty name below.
    EXPECT_EQ(floor->id, 13);
    EXPECT_EQ(floor->typeCell, GridType::normal);
    EXPECT_EQ(floor->typeTile, TileType::none);
    EXPECT_TRUE(floor->Empty());
    EXPECT_EQ(floor->mainRender->picture, "grid_floor");
    EXPECT_EQ(floor->tileRender->picture, "");

    const Cell* bonsai = At(1, 0);
    EXPECT_EQ(bonsai->typeTile, TileType::block_bonsai);
    // A bonsai has a tile kind and a picture and yet counts as empty, so Empty() cannot be
    // replaced by a test for TileType::none.
    EXPECT_TRUE(bonsai->Empty());
    EXPECT_EQ(bonsai->tileRender->picture, "tile_block_bonsai");

    const Cell* block = At(0, 0);
    EXPECT_EQ(block->typeTile, TileType::block_two);
    EXPECT_FALSE(block->Empty());
    EXPECT_EQ(block->tileRender->picture, "tile_block_two");
    // Just the block is listed as active; the bonsai and the floor are not.
    EXPECT_EQ(board->listCellActive, std::vector<Cell*>{At(0, 0)});
    EXPECT_EQ(board->numberLevel, 1);
    EXPECT_EQ(Setting::PACK_SELECTED, 0);
}

TEST_F(BoardTest, WallsMarkTheLowerEdgeOfTheShape) {
    OpenMap({"..#.",
             ".#..",
             "...#"});
    // A wall shows on a visible cell that has a hole or the end of the board directly beneath it.
    // Cell (0,1) stands over the hole at (1,1) and gets one; (0,0) stands over floor and does not;
    // in the last row the three visible cells do and the hole at (2,3) does not.
    const std::vector<std::string> walls = {".W..",
                                            "...W",
                                            "WWW."};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(At(r, c)->objWall->ActiveSelf(), walls[r][c] == 'W') << r << "," << c;
}

TEST_F(BoardTest, BlocksGetTheirPieces) {
    OpenMap({"3SF1"});
    const Cell* three = At(0, 0);
    // Asserted, not just expected, because the loop indexes three pieces.
    ASSERT_EQ(three->listBlockIce.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const Ice* ice = three->listBlockIce[k];
        EXPECT_EQ(ice->Parent(), three->tfBlock);
        // The pieces are stacked upward at 0, 0.17 and 0.34, and the sorting order rises with them
        // so that a higher piece is drawn over the one below.
        EXPECT_NEAR(ice->LocalPosition().y, 0.17f * k, 1e-6);
        EXPECT_EQ(ice->spriteRenderTop->sortingOrder, k);
        EXPECT_EQ(ice->spriteRenderBottom->sortingOrder, k);
    }
    EXPECT_FALSE(three->tfBlock->ActiveSelf());  // out of sight until pressed
    const Cell* stop = At(0, 1);
    EXPECT_TRUE(stop->listBlockIce.empty());
    ASSERT_NE(stop->blockStop, nullptr);
    EXPECT_EQ(stop->blockStop->Parent(), stop->tfBlock);
    EXPECT_EQ(stop->blockFire, nullptr);
    ASSERT_NE(At(0, 2)->blockFire, nullptr);
    EXPECT_EQ(At(0, 2)->blockFire->Parent(), At(0, 2)->tfBlock);
    EXPECT_EQ(At(0, 3)->listBlockIce.size(), 1u);
    // The active list follows the columns from left to right.
    EXPECT_EQ(board->listCellActive, (std::vector<Cell*>{At(0, 0), At(0, 1), At(0, 2), At(0, 3)}));
}

// Callers may ask for a neighbour past any edge: the lookup answers null and IsVisible answers
// false, with no range check needed beforehand.
TEST_F(BoardTest, LookupsOutsideTheRectangleGiveNone) {
    OpenMap({"...", "..."});
    EXPECT_EQ(board->GetCell(-1, 0), nullptr);
    EXPECT_EQ(board->GetCell(2, 0), nullptr);
    EXPECT_EQ(board->GetCell(0, 3), nullptr);
    EXPECT_EQ(board->GetCell(0, -1), nullptr);
    EXPECT_EQ(board->GetCell(Index(1, 2)), At(1, 2));
    EXPECT_TRUE(board->IsVisible(1, 2));
    EXPECT_FALSE(board->IsVisible(2, 2));
}

// The faintness belongs to the recorded ice, which still occupies its cell; another tile picture
// is set at full opacity.
TEST_F(BoardTest, RecordedIceIsDrawnFaint) {
    OpenMap({"I."});
    EXPECT_EQ(At(0, 0)->typeTile, TileType::tile_ice);
    EXPECT_FALSE(At(0, 0)->Empty());
    EXPECT_FLOAT_EQ(At(0, 0)->tileRender->color.a, 0.25f);
    At(0, 1)->SetTileRender("tile_block_one");
    EXPECT_FLOAT_EQ(At(0, 1)->tileRender->color.a, 1.0f);
}

TEST_F(BoardTest, LevelsBeyondTheListOrTheLastBuildNothing) {
    // The scene is loaded by hand because Open would first store a level at this index.
    Setting::LEVEL_SELECTED = 7;  // the list holds none
    app->LoadSceneAsync(GamePlayScene::kSceneName);
    Frames(2);
    board = GamePlayController::gamePlayController;
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->row, 0);
    EXPECT_TRUE(board->gridCell.empty());
    // A board without blocks counts as complete.
    EXPECT_TRUE(board->CheckGameComplete());

    // Here the level does exist in the list, and its number and pack are taken over, but 383 is
    // past the last playable one, so no cells are made.
    Velk_Lib::velk_Lib->SetLevel(383, testmap::LevelFromMap({"2.."}));
    Setting::LEVEL_SELECTED = 383;
    app->LoadSceneAsync(GamePlayScene::kSceneName);
    Frames(2);
    board = GamePlayController::gamePlayController;
    EXPECT_EQ(board->numberLevel, 383);
    EXPECT_EQ(Setting::PACK_SELECTED, 7);
    EXPECT_TRUE(board->gridCell.empty());
}

TEST_F(BoardTest, TheScreenIsReloadedNotRebuilt) {
    OpenMap({"2.."});
    // The Ref turns false once its object is destroyed, which shows that the second Open made a
    // new controller. A controller or cell pointer kept from before an Open must not be used after
    // it.
    engine::Ref<GamePlayController> first(board);
    Open(testmap::LevelFromMap({"1.", ".."}));
    EXPECT_FALSE(first);
    EXPECT_EQ(board->row, 2);
    // Four children are the 2 x 2 cells of the new level; none of the three old ones remain.
    EXPECT_EQ(board->tfContainerMap->ChildCount(), 4u);
}

TEST_F(BoardTest, TapUpHidesTheHolderOnlyOnceItHasShrunk) {
    OpenMap({"2.."});
    Cell* block = At(0, 0);
    // The holder becomes visible at scale 0 and grows to full size over nine frames.
    block->TapDown();
    EXPECT_TRUE(block->tfBlock->ActiveSelf());
    EXPECT_FLOAT_EQ(block->tfBlock->LocalScale().x, 0.0f);
    Frames(9);  // 0.15 s
    EXPECT_FLOAT_EQ(block->tfBlock->LocalScale().x, 1.0f);
    block->TapUp();
    // Eight frames are about 0.133 s, just short of the 0.15 s shrink, so the holder must still be
    // shown; the ninth frame ends it.
    Frames(8);
    EXPECT_TRUE(block->tfBlock->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(block->tfBlock->ActiveSelf());
    EXPECT_FLOAT_EQ(block->tfBlock->LocalScale().x, 0.0f);

    // Played before the shrink ends: the holder stays open at full size.
    block->TapDown();
    Frames(9);
    block->TapUp();
    Frames(4);
    ASSERT_TRUE(Swipe(0, 0, Direction::right));
    // Twenty frames go well past the moment the interrupted shrink would have hidden the holder.
    Frames(20);
    EXPECT_TRUE(block->tfBlock->ActiveSelf());
    EXPECT_FLOAT_EQ(block->tfBlock->LocalScale().x, 1.0f);
}

TEST_F(BoardTest, PressSoundsByKind) {
    OpenMap({"2SF"});
    // Throws away whatever played while the level opened, so that the list below holds the three
    // presses alone.
    TakeSounds();
    At(0, 0)->TapDown();
    At(0, 1)->TapDown();
    At(0, 2)->TapDown();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"tapBlockNormal", "tapBlockStop", "tapBlockFire"}));
    At(0, 0)->TapUp();
    EXPECT_TRUE(TakeSounds().empty());
}

TEST(SpriteManager, TilePicturesById) {
    const SpriteManager sprites;
    // 0 is the blank slot, 13 the bare floor and 18 lies past the last picture; all three give an
    // empty name instead of failing.
    EXPECT_EQ(sprites.GetSpriteTile(0), "");
    EXPECT_EQ(sprites.GetSpriteTile(13), "");
    EXPECT_EQ(sprites.GetSpriteTile(18), "");
    EXPECT_EQ(sprites.GetSpriteTile(1), "tile_block_one");
    EXPECT_EQ(sprites.GetSpriteTile(12), "tile_block_direction_bottom");
    EXPECT_EQ(sprites.GetSpriteTile(17), "tile_stop");
    // Seven pictures make 6 the last valid index, so 7 below is the first one out of range.
    EXPECT_EQ(sprites.spriteTileActived.size(), 7u);
    EXPECT_EQ(sprites.GetSpriteTileActived(static_cast<int>(TileActivedType::block_fire)), "tile_actived_block_fire");
    EXPECT_EQ(sprites.GetSpriteTileActived(7), "");
}

TEST_F(BoardTest, HubLoadsThePackedListAndTheHelpTexts) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fl_board_hub";
    std::filesystem::create_directories(dir / "Files");
    DataScriptTable table;
    table.levels = {testmap::LevelFromMap({"1."}), testmap::LevelFromMap({"2..", "..."})};
    ASSERT_TRUE(LevelList::SavePacked(table, dir.string()));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadData reads it.
    std::ofstream(dir / "Files/help.json") << R"({"levelHelp": [{"level": 1, "textHelp": "Swipe!"}]})";
    Velk_Lib& hub = *Velk_Lib::velk_Lib;
    ASSERT_TRUE(hub.LoadData(dir.string()));
    ASSERT_EQ(hub.dataLevel.levels.size(), 2u);
    ASSERT_NE(hub.FindHelp(1), nullptr);
    EXPECT_EQ(*hub.FindHelp(1), "Swipe!");
    // A level without a help text gives null, so the result has to be tested before it is
    // dereferenced.
    EXPECT_EQ(hub.FindHelp(0), nullptr);
    Setting::LEVEL_SELECTED = 1;
    app->LoadSceneAsync(GamePlayScene::kSceneName);
    Frames(1);
    EXPECT_EQ(GamePlayController::gamePlayController->level, table.levels[1]);

    // The packed levels stay intact and just the help file is spoiled, so the failure, and the
    // file it names, can come from nowhere else.
    std::ofstream(dir / "Files/help.json") << "{not json";
    const Status bad = hub.LoadData(dir.string());
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.Error().find("help.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
