// The trace table shared with the compact board, played through the real game-play controller:
// verdict, exact path, travel direction after the trace, and the kinds once a legal move is applied.
#include "board_fixture.h"
#include "rules_trace_cases.h"

namespace {

using boardtest::BoardTest;

// Runs the shared cases on the full board fixture, one test for each row of kCases.
class ControllerTrace : public BoardTest, public testing::WithParamInterface<TraceCase> {};

TEST_P(ControllerTrace, VerdictPathDirectionAndKinds) {
    const TraceCase& tc = GetParam();
    OpenMap(tc.board);
    Cell* block = At(tc.block.row, tc.block.column);
    // Twice: the marks of one trace must not leak into the next.
    for (int pass = 0; pass < 2; ++pass) {
        // A trace can turn dirMove at direction tiles, so both directions are set again before
        // each pass.
        board->dirStart = board->dirMove = tc.swipe;
        const bool legal = board->CheckDirectionMove(block);
        Cells path;
        for (const Cell* c : board->listCellMove) path.emplace_back(c->row, c->column);
        EXPECT_EQ(legal, tc.legal);
        EXPECT_EQ(path, tc.path);
        EXPECT_EQ(board->dirMove, tc.dirAfter);
    }
    // A refused move has nothing to apply, so the checks on the changed board are for legal cases.
    if (!tc.legal) return;
    // HandleActive is called directly here, so the test has to advance the move number itself
    // first.
    ++board->step;
    board->HandleActive(block);
    EXPECT_EQ(Kinds(), tc.after);
    EXPECT_TRUE(block->isActived);
    // One block has been played, so the board is won exactly when it was the only one.
    EXPECT_TRUE(board->CheckGameComplete() == (board->listCellActive.size() == 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, ControllerTrace, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, NeighboursAndStepDirections) {
    OpenMap({"...", "...", "..."});
    Cell* centre = At(1, 1);
    EXPECT_EQ(board->GetCellDirection(centre, Direction::left), At(1, 0));
    EXPECT_EQ(board->GetCellDirection(centre, Direction::top), At(0, 1));
    EXPECT_EQ(board->GetCellDirection(centre, Direction::right), At(1, 2));
    EXPECT_EQ(board->GetCellDirection(centre, Direction::bottom), At(2, 1));
    EXPECT_EQ(board->GetCellDirection(At(0, 0), Direction::top), nullptr);
    EXPECT_EQ(board->GetCellDirection(At(2, 2), Direction::right), nullptr);
    // On a diagonal the row difference decides: (2,0) is below and to the left of the centre, and
    // the answer is bottom.
    EXPECT_EQ(GamePlayController::DirectionTwoCell(centre, At(2, 0)), Direction::bottom);
    EXPECT_EQ(GamePlayController::DirectionTwoCell(centre, At(0, 2)), Direction::top);
    EXPECT_EQ(GamePlayController::DirectionTwoCell(centre, At(1, 0)), Direction::left);
    EXPECT_EQ(GamePlayController::DirectionTwoCell(centre, At(1, 2)), Direction::right);
    // The same cell twice falls through to left.
    EXPECT_EQ(GamePlayController::DirectionTwoCell(centre, centre), Direction::left);

    board->dirMove = Direction::right;
    // True means the tile points against the travel, which blocks the move and leaves dirMove
    // alone. Other direction tiles turn dirMove and return false; ice returns false and changes
    // nothing.
    EXPECT_TRUE(board->SwitchDirection(TileType::block_direction_left));
    EXPECT_EQ(board->dirMove, Direction::right);
    EXPECT_FALSE(board->SwitchDirection(TileType::block_direction_top));
    EXPECT_EQ(board->dirMove, Direction::top);
    EXPECT_FALSE(board->SwitchDirection(TileType::tile_ice));
    EXPECT_EQ(board->dirMove, Direction::top);
}

TEST_F(BoardTest, ClearVisitedReachesHoles) {
    OpenMap({"2#."});
    // Marks the hole by hand too, since a mark left there would otherwise go unnoticed.
    for (const auto& line : board->gridCell)
        for (Cell* c : line) c->visited = true;
    board->ClearVisited();
    for (const auto& line : board->gridCell)
        for (Cell* c : line) EXPECT_FALSE(c->visited);
}

}  // namespace
