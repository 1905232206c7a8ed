#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "moves/MoveKinds.h"
#include "moves/PathTrace.h"
#include "rules_board_map.h"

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

    explicit TestGrid(const Level& level) : rows_(level.row), columns_(level.column), cells_(rows_ * columns_) {
        for (int i = 0; i < rows_ * columns_; ++i) cells_[i].row = i / columns_, cells_[i].column = i % columns_;
        for (const ItemIfo& item : level.listItem) {
            TestCell* cell = GetCell(item.index.row, item.index.column);
            if (item.id == 0 || !cell) continue;
            cell->typeCell = GridType::normal;
            cell->typeTile = BoardKind(item.id);
        }
    }

    TestCell* GetCell(int r, int c) {
        return r >= 0 && r < rows_ && c >= 0 && c < columns_ ? &cells_[r * columns_ + c] : nullptr;
    }
    TestCell* GetCellDirection(TestCell* c, Direction d) const {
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

using Cells = std::vector<Index>;
using Map = std::vector<std::string>;

struct TraceCase {
    const char* name;
    Map board;
    Index block;
    Direction swipe;
    bool legal;
    Cells path;
    Direction dirAfter;
    Map after;  // kinds once the legal move is applied
};

const Direction L = Direction::left, T = Direction::top, R = Direction::right, B = Direction::bottom;

const TraceCase kCases[] = {
    // The worked examples.
    {"two_fills_two", {"2.."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2II"}},
    {"ice_does_not_count", {"2I.."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {0, 3}}, R, {"2III"}},
    {"three_short_of_cells", {"3.."}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"turns_down_at_tile", {"2.v", "##."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {1, 2}}, B, {"2Iv", "##I"}},
    {"head_on_tile_blocks", {"1<"}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"resting_stop_ends", {"2.s"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"stop_over_ice", {".", "I", "I", "S"}, {3, 0}, T, true, {{2, 0}, {1, 0}, {0, 0}}, T, {"s", "I", "I", "S"}},
    {"stop_onto_bonsai", {"BS"}, {0, 1}, L, false, {}, L, {}},
    {"fire_over_ice_to_block", {"2IIF"}, {0, 3}, L, true, {{0, 2}, {0, 1}}, L, {"2f.F"}},
    {"fire_onto_empty", {"F", "."}, {0, 0}, B, true, {{1, 0}}, B, {"F", "f"}},
    {"fire_onto_direction_tile", {"Fv"}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"fire_over_ice_into_tile", {"FI>"}, {0, 0}, R, true, {{0, 1}}, R, {"Ff>"}},
    // Edges.
    {"numbered_at_edge", {"2.."}, {0, 0}, L, false, {}, L, {}},
    {"stop_at_edge", {"S."}, {0, 0}, T, false, {}, T, {}},
    {"fire_at_edge", {"FI"}, {0, 0}, B, false, {}, B, {}},
    {"stops_at_nth_cell", {"2..."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2II."}},
    {"bonsai_counts", {"2B."}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"2bI"}},
    {"fire_onto_bonsai", {"FB"}, {0, 0}, R, false, {}, R, {}},
    {"fire_stops_before_bonsai", {"FIB"}, {0, 0}, R, true, {{0, 1}}, R, {"FfB"}},
    {"fire_over_ice_to_edge", {"FII"}, {0, 0}, R, true, {{0, 1}, {0, 2}}, R, {"F.f"}},
    {"hole_ends_path", {"2.#."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"block_ends_path", {"2.1."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"ring_passed_straight_head_on",
     {"#.#", "1v#", "#>v", "#^<"}, {1, 0}, R, true,
     {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}, T,
     {"#I#", "1v#", "#>v", "#^<"}},
    {"ring_back_to_block", {".>v", "2^<"}, {1, 0}, R, false, {{1, 1}, {0, 1}, {0, 2}, {1, 2}, {1, 1}}, L, {}},
    {"stop_turns_and_rests", {"SIv", "##."}, {0, 0}, R, true, {{0, 1}, {0, 2}, {1, 2}}, B, {"SIv", "##s"}},
    {"stop_head_on_tile", {"S<."}, {0, 0}, R, false, {{0, 1}}, R, {}},
    {"stop_onto_resting_fire", {"SIf"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
    {"numbered_over_ice_to_filled_bonsai", {"1Ib"}, {0, 0}, R, false, {{0, 1}, {0, 2}}, R, {}},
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
    const TileType tiles[] = {TileType::block_direction_left, TileType::block_direction_top,
                              TileType::block_direction_right, TileType::block_direction_bottom};
    for (int t = 0; t < 4; ++t) {
        for (Direction moving : kDirections) {
            Direction dir = moving;
            const bool headOn = moving == Opposite(static_cast<Direction>(t));
            EXPECT_EQ(PathTrace::SwitchDirection(tiles[t], dir), headOn);
            EXPECT_EQ(dir, headOn ? moving : static_cast<Direction>(t));
        }
    }
    Direction dir = Direction::top;
    EXPECT_FALSE(PathTrace::SwitchDirection(TileType::tile_ice, dir));
    EXPECT_EQ(dir, Direction::top);

    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {2, 0}), Direction::bottom);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {0, 5}), Direction::top);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 0}), Direction::left);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 2}), Direction::right);
    EXPECT_EQ(PathTrace::DirectionTwoCell({1, 1}, {1, 1}), Direction::left);

    for (int k = 0; k < kTileTypeCount; ++k) {
        const auto t = static_cast<TileType>(k);
        const bool enters = t == TileType::none || t == TileType::block_bonsai || IsDirectionTile(t) ||
                            t == TileType::tile_ice;
        EXPECT_EQ(PathTrace::Invalid(t), enters) << k;
    }
}

}  // namespace
