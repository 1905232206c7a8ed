/*
 * Checks CompactBoard and Solver against answers reached in other ways: recorded trace cases, a
 * plain recursive count and small levels that can be counted by hand. BoardOf turns a level or a
 * text map into a board, and MapOf turns a board back into text for comparison. The solver tests
 * put the results of CountSolutions, Solve and GradeLevel for one board side by side, and Replay
 * plays the solver's steps again to confirm that they win.
 */
#include <gtest/gtest.h>

#include "rules/LevelJson.h"
#include "rules_board_map.h"
#include "rules_trace_cases.h"
#include "solver/Random.h"
#include "solver/Solver.h"

namespace {

CompactBoard BoardOf(const Level& level) {
    auto board = CompactBoard::FromLevel(level);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot stand
    // in a function that returns one.
    EXPECT_TRUE(board) << board.Error();
    return board.Value();
}

CompactBoard BoardOf(const std::vector<std::string>& rows) { return BoardOf(testmap::LevelFromMap(rows)); }

Level Fixture(const char* name) {
    auto level = LevelJson::ReadFile(std::string(FL_TEST_DATA_DIR) + "/levels/" + name);
    EXPECT_TRUE(level) << level.Error();
    return level.Value();
}

// Cells that are not normal keep the '#' they are filled with. Cells are numbered row by row: with
// 3 columns, cell 4 is row 1, column 1.
std::vector<std::string> MapOf(const CompactBoard& b) {
    std::vector<std::string> rows(b.Rows(), std::string(b.Columns(), '#'));
    for (int c = 0; c < b.Rows() * b.Columns(); ++c) {
        if (b.TypeCell(c) == GridType::normal) rows[c / b.Columns()][c % b.Columns()] = testmap::CharOf(b.TypeTile(c));
    }
    return rows;
}

// The compact board must trace and change kinds exactly as the trace cases say.
TEST(CompactBoard, AgreesWithEveryTraceCase) {
    for (const TraceCase& tc : kCases) {
        CompactBoard board = BoardOf(tc.board);
        const int block = board.BlockAt(board.CellAt(tc.block.row, tc.block.column));
        ASSERT_GE(block, 0) << tc.name;
        // Trace leaves its path and final direction in the board, so both are read back before
        // Play is called.
        const bool legal = board.Trace(block, tc.swipe);
        Cells path;
        for (std::size_t i = 0; i < board.LastPath().size(); ++i) path.push_back(board.IndexOf(board.LastPath()[i]));
        EXPECT_EQ(legal, tc.legal) << tc.name;
        EXPECT_EQ(path, tc.path) << tc.name;
        EXPECT_EQ(board.LastDirection(), tc.dirAfter) << tc.name;
        // The key is taken after Trace and before Play, so the comparison below shows that a
        // refused move changes nothing.
        const CompactBoard::Key before = board.GetKey();
        EXPECT_EQ(board.Play(block, tc.swipe), tc.legal) << tc.name;
        if (!legal) {
            EXPECT_EQ(board.GetKey(), before) << tc.name;
            continue;
        }
        EXPECT_EQ(MapOf(board), tc.after) << tc.name;
        EXPECT_TRUE(board.IsPlayed(block)) << tc.name;
        EXPECT_FALSE(board.Play(block, tc.swipe)) << tc.name << ": a played block cannot move again";
    }
}

TEST(CompactBoard, RejectsWhatItCannotHold) {
    Level big = testmap::LevelFromMap({"1."});
    // One more than the limit of 16, while the single row stays in range, so the column count
    // alone must cause the refusal.
    big.column = 17;
    auto board = CompactBoard::FromLevel(big);
    ASSERT_FALSE(board);
    EXPECT_NE(board.Error().find("up to 16 x 16"), std::string::npos) << board.Error();
}

TEST(CompactBoard, SkipsBlankAndOutsideEntriesAndKeepsTheLastOfACell) {
    Level level = testmap::LevelFromMap({"2.."});
    level.listItem.push_back({0, Index(0, 1)});
    // The map is 1 x 3, so cell (5, 5) lies outside it and must neither fail the build nor add to
    // the block count.
    level.listItem.push_back({3, Index(5, 5)});
    level.listItem.push_back({14, Index(0, 2)});
    CompactBoard board = BoardOf(level);
    EXPECT_EQ(MapOf(board), (std::vector<std::string>{"2.I"}));
    EXPECT_EQ(board.BlockCount(), 1);
}

// Counting every move sequence by plain recursion, without the transposition table.
std::uint64_t Brute(CompactBoard& board) {
    // A win counts as one sequence and ends it. A board with no legal move left that is not
    // complete falls through the loops and adds 0.
    if (board.IsComplete()) return 1;
    const CompactBoard::State saved = board.GetState();
    std::uint64_t sum = 0;
    for (int b = 0; b < board.BlockCount(); ++b) {
        for (Direction d : kDirections) {
            // A refused move leaves the board as it was, so only a played one has to be undone.
            if (!board.Play(b, d)) continue;
            sum += Brute(board);
            // Restoring after each branch also means that Brute hands the board back in the state
            // it was given, and its callers rely on this when they build a Solver from the same
            // board.
            board.SetState(saved);
        }
    }
    return sum;
}

std::vector<std::string> RandomMap(Random& random) {
    // Repeated characters weigh the draw: 4 of the 19 are empty cells and 2 are I.
    static const char cells[] = "....IIB123SF<^>v#bs";
    // Below(3) gives 0 to 2, so each side is 2 to 4 cells long.
    const int rows = 2 + static_cast<int>(random.Below(3)), columns = 2 + static_cast<int>(random.Below(3));
    std::vector<std::string> map(rows, std::string(columns, '.'));
    int blocks = 0;
    for (auto& row : map) {
        for (char& c : row) {
            // sizeof counts the closing null character, and the 1 taken off keeps it out of the
            // draw.
            c = cells[random.Below(sizeof cells - 1)];
            // The counter rises only for block characters, so the sixth block and later ones
            // become empty cells. Brute tries the blocks in every order, and five keep that
            // affordable.
            if (std::string("123SF").find(c) != std::string::npos && ++blocks > 5) c = '.';
        }
    }
    return map;
}

TEST(Solver, AgreesWithPlainEnumerationOnRandomBoards) {
    // A fixed seed gives the same 400 boards on each run, so the k printed with a failure
    // identifies one board.
    Random random(7);
    int solvable = 0;
    for (int k = 0; k < 400; ++k) {
        CompactBoard board = BoardOf(RandomMap(random));
        const std::uint64_t all = Brute(board);
        Solver solver(board);
        bool complete = false;
        // The count stops at its limit, hence the min. The search must report itself complete even
        // where that limit, and not the end of the game, stopped it.
        EXPECT_EQ(solver.CountSolutions(1000, 1'000'000, &complete), std::min<std::uint64_t>(all, 1000)) << k;
        EXPECT_TRUE(complete);
        EXPECT_EQ(solver.CountSolutions(2), std::min<std::uint64_t>(all, 2)) << k;
        const SolveResult result = solver.Solve();
        ASSERT_EQ(result.verdict == SolveResult::Verdict::solved, all > 0) << k;
        if (all == 0) continue;
        ++solvable;
        const ReplayResult replay = Solver::Replay(board, result.solution);
        EXPECT_TRUE(replay.won) << k << ": " << replay.fault;
        // This count has no limit of 1000, so it is compared with the full number.
        EXPECT_EQ(solver.GradeLevel({.playouts = 50}).solutions, all) << k;
    }
    EXPECT_GT(solvable, 40);  // the sample must exercise the solved path
}

// Big enough for the tables to grow several times.
TEST(Solver, AgreesWithPlainEnumerationOnATypicalLevel) {
    CompactBoard board = BoardOf(Fixture("typical_6x6.json"));
    const std::uint64_t all = Brute(board);
    Solver solver(board);
    const Grade grade = solver.GradeLevel({.playouts = 10});
    EXPECT_TRUE(grade.complete);
    EXPECT_EQ(grade.solutions, all);
    EXPECT_GT(grade.statesExplored, 1000u);
    // A limit one below the true total must be returned exactly, which shows that counting stops
    // on the limit and does not run past it.
    EXPECT_EQ(solver.CountSolutions(all - 1), all - 1);
    EXPECT_TRUE(Solver::Replay(board, solver.Solve().solution).won);
}

TEST(Solver, FixtureWithTwoSolutions) {
    const Level level = Fixture("two_solutions.json");
    Solver solver(BoardOf(level));
    EXPECT_EQ(solver.CountSolutions(100), 2u);
    const SolveResult result = solver.Solve();
    ASSERT_EQ(result.verdict, SolveResult::Verdict::solved);
    EXPECT_EQ(result.solution, level.listHelp);  // blocks in list order, directions left to bottom
    EXPECT_TRUE(Solver::Replay(BoardOf(level), level.listHelp).won);

    // Three first moves; the stop at the far right dead-ends the first block.
    const Grade grade = solver.GradeLevel({.playouts = 3000, .seed = 11});
    EXPECT_TRUE(grade.complete);
    // The start and the boards after each of the three first moves make 4; the won board is not
    // counted.
    EXPECT_EQ(grade.statesExplored, 4u);
    EXPECT_EQ(grade.deadEnds, 1u);
    EXPECT_EQ(grade.losingStates, 1u);
    EXPECT_EQ(grade.solutions, 2u);
    EXPECT_EQ(grade.movesAtStart, 3);
    EXPECT_EQ(grade.winningMovesAtStart, 2);
    EXPECT_EQ(grade.DeadEndMovesAtStart(), 1);
    EXPECT_DOUBLE_EQ(grade.DeadEndShareAtStart(), 1.0 / 3.0);
    // The two winning orders of the two blocks, which never meet, are one solution to a player.
    EXPECT_EQ(grade.distinctSolutions, 1u);
    EXPECT_FALSE(grade.distinctCapped);
    // Each first move has a chance of 1/3, and after either winning one the game is won for
    // certain, which gives 2/3.
    EXPECT_DOUBLE_EQ(grade.randomSuccessExact, 2.0 / 3.0);
    // With 3000 playouts the standard error is sqrt(2/9 / 3000), about 0.009, so 0.05 leaves more
    // than five of them as margin.
    EXPECT_NEAR(grade.randomSuccess, 2.0 / 3.0, 0.05);
    // The same seed must repeat the estimate exactly, not just closely.
    EXPECT_EQ(grade.randomSuccess, solver.GradeLevel({.playouts = 3000, .seed = 11}).randomSuccess);
}

TEST(Solver, FixtureThatCannotBeSolved) {
    Solver solver(BoardOf(Fixture("unsolvable.json")));
    EXPECT_EQ(solver.Solve().verdict, SolveResult::Verdict::unsolvable);
    EXPECT_EQ(solver.CountSolutions(10), 0u);
    const Grade grade = solver.GradeLevel({.playouts = 100});
    // The start and two dead ends. A dead end has no move left, while a losing state is one from
    // which no win can be reached, so the start counts as losing too.
    EXPECT_EQ(grade.statesExplored, 3u);
    EXPECT_EQ(grade.deadEnds, 2u);
    EXPECT_EQ(grade.losingStates, 3u);
    EXPECT_EQ(grade.randomSuccessExact, 0.0);
    EXPECT_EQ(grade.randomSuccess, 0.0);
}

TEST(Solver, TheBlankStepIsNeverLegal) {
    // Row 0, column 0, left runs off the board at once, whatever the block.
    for (const char* block : {"1", "S", "F"}) {
        CompactBoard board = BoardOf({std::string(block) + "I."});
        EXPECT_FALSE(board.Play(0, Direction::left)) << block;
    }
}

TEST(Solver, GivesUpBeyondItsBudget) {
    Solver solver(BoardOf({"1.1.1.1."}));
    EXPECT_EQ(solver.Solve({.maxStates = 0}).verdict, SolveResult::Verdict::gaveUp);
    // Starts as true, so the test passes only if CountSolutions itself writes false when its
    // budget of 2 states runs out.
    bool complete = true;
    solver.CountSolutions(1000, 2, &complete);
    EXPECT_FALSE(complete);
    const Grade cut = solver.GradeLevel({.playouts = 1, .maxStates = 2});
    EXPECT_FALSE(cut.complete);
    EXPECT_TRUE(cut.distinctCapped) << "a count cut short is a bound";
    EXPECT_EQ(cut.DeadEndMovesAtStart(), 0) << "unknown without the whole game";
}

TEST(Solver, DistinctSolutionsStopAtTheirCap) {
    // Each 1 goes sideways or down, not both sideways: three solutions.
    Solver solver(BoardOf({"1.1", ".#."}));
    const Grade all = solver.GradeLevel({.playouts = 1});
    // Two choices for each of two blocks make four pairs, less the one where both go sideways.
    EXPECT_EQ(all.distinctSolutions, 3u);
    EXPECT_FALSE(all.distinctCapped);
    const Grade capped = solver.GradeLevel({.playouts = 1, .distinctCap = 2});
    // The count equals the cap, and the flag alone tells that 2 is a lower bound and not the exact
    // number.
    EXPECT_EQ(capped.distinctSolutions, 2u);
    EXPECT_TRUE(capped.distinctCapped);
    EXPECT_EQ(solver.GradeLevel({.playouts = 1, .distinctCap = 0}).distinctSolutions, 0u) << "0 skips the count";
}

TEST(Solver, ReplayNamesTheFaultyStep) {
    const CompactBoard board = BoardOf(Fixture("two_solutions.json"));
    const IndexHelp aRight(Index(0, 0), Direction::right), bRight(Index(0, 2), Direction::right);
    // failed counts steps from 0 while the text counts from 1. With -1 no single step is to blame:
    // either the level is won, or the list is empty or too short.
    const struct {
        std::vector<IndexHelp> steps;
        int failed;
        const char* fault;
    } cases[] = {
        {{aRight, bRight}, -1, ""},
        {{}, -1, "no stored solution"},
        {{aRight}, -1, "the steps end before the level is won"},
        {{IndexHelp(Index(0, 0), Direction::left)}, 0, "step 1 (0, 0) left: is the blank pattern"},
        {{aRight, IndexHelp(Index(0, 1), Direction::right)}, 1, "step 2 (0, 1) right: names no block"},
        {{aRight, aRight}, 1, "names a block already played"},
        {{IndexHelp(Index(0, 2), Direction::top)}, 0, "is not a legal move"},
        {{IndexHelp(Index(7, 7), Direction::top)}, 0, "names no block"},
        {{aRight, bRight, bRight}, 2, "comes after the level is already won"},
    };
    for (const auto& c : cases) {
        const ReplayResult r = Solver::Replay(board, c.steps);
        // The expected win is derived from the row: no failed step and no fault text. A list that
        // ends too early has -1 as well, so the number alone would not tell them apart.
        EXPECT_EQ(r.won, c.failed < 0 && std::string(c.fault).empty()) << c.fault;
        EXPECT_EQ(r.failedStep, c.failed) << c.fault;
        EXPECT_NE(r.fault.find(c.fault), std::string::npos) << r.fault;
    }
}

}  // namespace
