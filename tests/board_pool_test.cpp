// The object pools: stocks of 50 made once, handed out front first, then fresh objects; one manager
// per app; effects that live their own fixed time.
#include "board_fixture.h"
#include "engine/Sprite.h"
#include "pieces/Fire.h"
#include "pieces/Ice.h"
#include "pieces/StopBlock.h"

namespace {

using boardtest::BoardTest;

// Two halves: the stocks as the app starts with them, then what handing out does to them. The
// front pointers are read before the calls, because GetCell takes its cell out of the list: 50
// becomes 49.
TEST_F(BoardTest, StocksAreMadeOnceAndHandedOutFrontFirst) {
    PoolingManager& pool = *PoolingManager::Instane;
    ASSERT_EQ(pool.listCell.size(), 50u);
    ASSERT_EQ(pool.listObjectIcePool.size(), 50u);
    EXPECT_EQ(pool.Parent(), &app->KeptRoot());
    for (const Ice* ice : pool.listObjectIcePool) EXPECT_FALSE(ice->ActiveSelf());
    for (const Cell* cell : pool.listCell) EXPECT_FALSE(cell->ActiveSelf());

    Cell* front = pool.listCell.front();
    EXPECT_EQ(pool.GetCell(), front);
    EXPECT_EQ(pool.listCell.size(), 49u);
    Ice* firstIce = pool.listObjectIcePool.front();
    EXPECT_EQ(pool.GetIce(), firstIce);
    EXPECT_TRUE(firstIce->ActiveSelf());
    // Two calls must give two different blocks, so an object once handed out cannot be handed out
    // again while in use.
    EXPECT_NE(pool.GetFireBlock(), pool.GetFireBlock());
    EXPECT_NE(pool.GetStopBlock(), nullptr);
}

// The map has 8 rows of 7 positions, so 56 cells against a stock of 50: the last 6 must come from
// the template.
TEST_F(BoardTest, ABoardLargerThanTheStockGetsFreshCellsAndTheSameBoard) {
    int made = 0;
    PoolingManager& pool = *PoolingManager::Instane;
    // Replaced before OpenMap so that each cell built beyond the stock is counted. The lambda
    // holds made by reference, so the template must not be called once this body has returned.
    pool.objCell = engine::Template<Cell>([&made] {
        ++made;
        return std::make_unique<Cell>();
    });
    OpenMap(std::vector<std::string>(8, "2......"));  // 56 positions
    EXPECT_EQ(made, 6);
    EXPECT_TRUE(pool.listCell.empty());
    // Column 6 is a '.' in every row, so these cells are plain ones: they must hang in the board's
    // container, be switched on and have no kind, whether they came from the stock or the
    // template.
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(At(r, 6)->Parent(), board->tfContainerMap);
        EXPECT_EQ(At(r, 6)->typeTile, TileType::none);
        EXPECT_TRUE(At(r, 6)->ActiveSelf());
    }
    // 8 two-blocks: 16 ice from the stock, the stock's rest stays.
    EXPECT_EQ(pool.listObjectIcePool.size(), 34u);
}

TEST_F(BoardTest, TheFiftyFirstIceIsFreshAndHiddenInItsBlock) {
    PoolingManager& pool = *PoolingManager::Instane;
    // Drains the stock and drops the results, so the single ice the map asks for below is the
    // fifty-first.
    for (int i = 0; i < 50; ++i) pool.GetIce();
    int made = 0;
    pool.objIce = engine::Template<Ice>([&made] {
        ++made;
        return std::make_unique<Ice>();
    });
    OpenMap({"1."});
    EXPECT_EQ(made, 1);
    const Ice* ice = At(0, 0)->listBlockIce.at(0);
    // The ice's own flag is on but a node above it is off, so it does not show. Both are checked,
    // since a fresh ice must end up in the same state as a stocked one.
    EXPECT_TRUE(ice->ActiveSelf());
    EXPECT_FALSE(ice->ActiveInHierarchy());
}

TEST_F(BoardTest, ASecondManagerDestroysItselfAndTheFirstGoesOn) {
    PoolingManager* first = PoolingManager::Instane;
    // Taking one cell first makes the first manager's stock 49, so the last check can tell it from
    // a newly filled one of 50.
    first->GetCell();
    auto* second = app->Spawn<PoolingManager>("PoolingManager");
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_TRUE(second->listCell.empty());
    // The frame lets the destruction run its course; the shared pointer must still lead to the
    // first manager afterwards.
    Frames(1);
    EXPECT_EQ(PoolingManager::Instane, first);
    EXPECT_EQ(first->listCell.size(), 49u);
}

// In frames from the first request: smoke at 0, smoke and flash at 30. The flash is still there at
// 89 and gone at 90, the first smoke is there at 119 and gone at 120, the second is gone by 150.
// Each check before an end guards against an effect that dies early.
TEST_F(BoardTest, EffectsLiveTheirOwnTime) {
    PoolingManager& pool = *PoolingManager::Instane;
    const engine::Vec3 at{1.5f, -2, 0};
    pool.GetEffectFireIce(at);
    Frames(30);
    pool.GetEffectFireIce(at);
    pool.GetEffectRevert({0, 0, 0});
    // Counts the live sprites whose picture starts with the given text and checks on the way that
    // each stands where it was requested. Sprites already marked for destruction are passed over,
    // as they can still be in the tree.
    auto count = [this, at](const std::string& picture) {
        int n = 0;
        app->ForEachNode([&](engine::Node& node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            // The smoke steps through its pictures: count it by their common start.
            if (sprite && sprite->picture.rfind(picture, 0) == 0 && !sprite->IsDestroying()) {
                EXPECT_EQ(sprite->Position(), picture == "undo_flash" ? engine::Vec3{} : at);
                ++n;
            }
            return true;
        });
        return n;
    };
    EXPECT_EQ(count("smoke_"), 2);
    EXPECT_EQ(count("undo_flash"), 1);
    Frames(59);  // 1 s after the second request, 1.5 s after the first
    EXPECT_EQ(count("undo_flash"), 1);
    Frames(1);
    EXPECT_EQ(count("undo_flash"), 0);
    EXPECT_EQ(count("smoke_"), 2);
    Frames(29);
    EXPECT_EQ(count("smoke_"), 2);
    Frames(1);  // 2 s after the first
    EXPECT_EQ(count("smoke_"), 1);
    Frames(30);
    EXPECT_EQ(count("smoke_"), 0);
}

}  // namespace
