/*
 * Traces paths on small boards and compares each verdict, path and final direction with a table of
 * cases. A case's text map becomes a Level, then a TestGrid whose cells the rule templates read
 * and mark through its accessor methods. CheckDirectionMove fills a path of cell pointers, and
 * MoveKinds::Apply then changes the board along that path, so the trace has to come first. A
 * separate test calls the small direction helpers directly, without a board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rules/MoveKinds.h"
#include "rules/PathTrace.h"
#include "rules_board_map.h"
#include "rules_trace_cases.h"

namespace {

// A board shaped like the game-play controller's: cells are objects and handles are pointers, with
// nullptr for "no cell". It shows how the controller fits the trace template.
struct TestCell {
    int row = 0, column = 0;
    GridType typeCell = GridType::none;
    TileType typeTile = TileType::none;
    bool visited = false, isActived = false;
};

class TestGrid {
public:
    using CellRef = TestCell*;

    // The size of cells_ comes from rows_ and columns_, which works because they are declared
    // before it. The vector is never resized afterwards, so the cell pointers handed out stay
    // valid as long as the grid does.
    explicit TestGrid(const Level& level) : rows_(level.row), columns_(level.column), cells_(rows_ * columns_) {
        // Row-major numbering: with 4 columns, i = 6 is row 1, column 2.
        for (int i = 0; i < rows_ * columns_; ++i) cells_[i].row = i / columns_, cells_[i].column = i % columns_;
        for (const ItemIfo& item : level.listItem) {
            TestCell* cell = GetCell(item.index.row, item.index.column);
            // An item with id 0, or one outside the board, leaves its cell at GridType::none,
            // which Map prints as '#'.
            if (item.id == 0 || !cell) continue;
            cell->typeCell = GridType::normal;
            cell->typeTile = BoardKind(item.id);
        }
    }

    TestCell* GetCell(int r, int c) {
        // The column needs its own range test: without it, column -1 of row 1 would land on the
        // last cell of row 0 instead of giving nullptr.
        return r >= 0 && r < rows_ && c >= 0 && c < columns_ ? &cells_[r * columns_ + c] : nullptr;
    }
    TestCell* GetCellDirection(TestCell* c, Direction d) const {
        // c is dereferenced, so callers have to rule out "no cell" first; the result may be
        // nullptr at the board's edge.
        return const_cast<TestGrid*>(this)->GetCell(c->row + RowStep(d), c->column + ColumnStep(d));
    }
    bool IsCell(TestCell* c) const { return c != nullptr; }
    GridType TypeCell(TestCell* c) const { return c->typeCell; }
    TileType TypeTile(TestCell* c) const { return c->typeTile; }
    bool Visited(TestCell* c) const { return c->visited; }
    void SetVisited(TestCell* c, bool v) { c->visited = v; }
    void ClearVisited() {
        for (TestCell& c : cells_) c.visited = false;
    }
    void SetTypeTile(TestCell* c, TileType t) { c->typeTile = t; }
    void SetActived(TestCell* c, bool a) { c->isActived = a; }

    std::vector<std::string> Map() const {
        std::vector<std::string> rows(rows_, std::string(columns_, '#'));
        for (const TestCell& c : cells_) {
            if (c.typeCell == GridType::normal) rows[c.row][c.column] = testmap::CharOf(c.typeTile);
        }
        return rows;
    }

private:
    int rows_, columns_;
    std::vector<TestCell> cells_;
};

void PrintTo(const TraceCase& tc, std::ostream* os) { *os << tc.name; }

class Trace : public testing::TestWithParam<TraceCase> {};

TEST_P(Trace, VerdictPathDirectionAndKinds) {
    const TraceCase& tc = GetParam();
    TestGrid grid(testmap::LevelFromMap(tc.board));
    TestCell* block = grid.GetCell(tc.block.row, tc.block.column);
    // Twice on the same board: the marks of one trace must not leak into the next.
    for (int pass = 0; pass < 2; ++pass) {
        Direction dir = tc.swipe;
        std::vector<TestCell*> path;
        path.push_back(block);  // left over from an earlier trace
        const bool legal = PathTrace::CheckDirectionMove(grid, block, dir, path);
        Cells cells;
        for (TestCell* c : path) cells.emplace_back(c->row, c->column);
        EXPECT_EQ(legal, tc.legal);
        EXPECT_EQ(cells, tc.path);
        EXPECT_EQ(dir, tc.dirAfter);
        // Apply waits for the second pass because it changes the kinds that the repeated trace
        // must find untouched.
        if (pass == 1 && legal) {
            MoveKinds::Apply(grid, block, path);
            EXPECT_EQ(grid.Map(), tc.after);
            EXPECT_TRUE(block->isActived);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Trace, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathTrace, SwitchDirectionAndStepDirection) {
    // The order matters: tiles[t] is paired with the Direction whose numeric value is t.
    const TileType tiles[] = {TileType::block_direction_left, TileType::block_direction_top,
                              TileType::block_direction_right, TileType::block_direction_bottom};
    for (int t = 0; t < 4; ++t) {
        for (Direction moving : kDirections) {
            Direction dir = moving;
            // Meeting a direction tile head-on returns true and leaves dir alone; from the other
            // three sides dir becomes the tile's own direction.
            const bool headOn = moving == Opposite(static_cast<Direction>(t));
            EXPECT_EQ(PathTrace::SwitchDirection(tiles[t], dir), headOn);
            EXPECT_EQ(dir, headOn ? moving : static_cast<Direction>(t));
        }
    }
    Direction dir = Direction::top;
    EXPECT_FALSE(PathTrace::SwitchDirection(TileType::tile_ice, dir));
    EXPECT_EQ(dir, Direction::top);

    // The row decides before the column: {1, 1} to {0, 5} is top although the column differs by 4.
    // Two equal cells fall through to left.
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {2, 0}), Direction::bottom);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {0, 5}), Direction::top);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 0}), Direction::left);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 2}), Direction::right);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 1}), Direction::left);

    for (int k = 0; k < kTileTypeCount; ++k) {
        const auto t = static_cast<TileType>(k);
        // Invalid returns true for exactly these kinds, so a kind added later is expected to give
        // false until it is listed here.
        const bool enters = t == TileType::none || t == TileType::block_bonsai || IsDirectionTile(t) ||
                            t == TileType::tile_ice;
        EXPECT_EQ(PathTrace::Invalid(t), enters) << k;
    }
}

}  // namespace
