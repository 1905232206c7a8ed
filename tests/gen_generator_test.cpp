#include <gtest/gtest.h>

#include "rules_board_map.h"
#include "solver/DistinctSolutions.h"
#include "solver/GenSymmetry.h"
#include "solver/Generator.h"

namespace {

CompactBoard BoardOf(const Level& level) {
    auto board = CompactBoard::FromLevel(level);
    EXPECT_TRUE(board) << board.Error();
    return board.Value();
}

// Not symmetric in any way, with direction tiles, so a wrong turn of a tile or a step shows.
Level Lopsided() {
    Level level = testmap::LevelFromMap({"2.v#", "...#", "1.<.", "#..2"});
    level.listHelp = {{Index(0, 0), Direction::right}, {Index(3, 3), Direction::left}, {Index(2, 0), Direction::top}};
    return level;
}

TEST(GenSymmetry, EveryTurnAndMirrorKeepsTheSolutionAndTheKey) {
    const Level level = Lopsided();
    ASSERT_TRUE(Solver::Replay(BoardOf(level), level.listHelp).won) << Solver::Replay(BoardOf(level), level.listHelp).fault;
    const std::string key = GenSymmetry::CanonicalKey(level);
    std::set<std::string> boards;
    for (int t = 0; t < GenSymmetry::kCount; ++t) {
        const Level turned = GenSymmetry::Transform(level, t);
        const ReplayResult replay = Solver::Replay(BoardOf(turned), turned.listHelp);
        EXPECT_TRUE(replay.won) << "transform " << t << ": " << replay.fault;
        EXPECT_EQ(GenSymmetry::CanonicalKey(turned), key) << "transform " << t;
        boards.insert(GenSymmetry::BoardKey(turned));
    }
    EXPECT_EQ(boards.size(), 8u) << "the eight transforms of a lopsided board all differ";
    EXPECT_NE(GenSymmetry::CanonicalKey(testmap::LevelFromMap({"2.v#", "...#", "1.>.", "#..2"})), key);
}

TEST(DistinctSolutions, OrdersOfUntouchingMovesAreOneSolution) {
    struct Case {
        std::vector<std::string> map;
        std::uint64_t sequences, distinct;
    };
    const Case cases[] = {
        // Two blocks that never meet: two orders, one solution.
        {{"1.#", "###", "1.#"}, 2, 1},
        // Each 1 goes sideways or down, not both sideways: three solutions, each in either order.
        {{"1.1", ".#."}, 6, 3},
        // The 2 must cross the ice of the 1: one order only.
        {{"#1##", "2..."}, 1, 1},
    };
    for (const Case& c : cases) {
        const CompactBoard board = BoardOf(testmap::LevelFromMap(c.map));
        bool complete = false;
        EXPECT_EQ(Solver(board).CountSolutions(1000), c.sequences) << c.map[0];
        EXPECT_EQ(DistinctSolutions::Count(board, 1000, 10000, complete), c.distinct) << c.map[0];
        EXPECT_TRUE(complete);
    }
}

// A fire that ends on ice was stopped by the cell beyond it: the move that filled that cell does not
// leave the fire alone, so both orders must be searched. Its 111 winning orders fall into two
// classes of swaps of untouching moves; the count may run high, never below that.
TEST(DistinctSolutions, AFireStoppedByAFilledCellDependsOnTheMoveThatFilledIt) {
    const CompactBoard board = BoardOf(testmap::LevelFromMap({"F#.", "..2", "..S", "..1", "F2."}));
    bool complete = false;
    EXPECT_EQ(Solver(board).CountSolutions(1000), 111u);
    const std::uint64_t distinct = DistinctSolutions::Count(board, 1000, 10000, complete);
    EXPECT_TRUE(complete);
    EXPECT_GE(distinct, 2u);
    EXPECT_LE(distinct, 111u);
}

TEST(Generator, TellsWhetherEveryWayToWinUsesAMechanic) {
    struct Case {
        std::vector<std::string> map;
        unsigned mechanics;
        bool every;
    };
    const Case cases[] = {
        {{"1B"}, kMechBonsai, true},          // the only move fills the bonsai
        {{"1B", ".#"}, kMechBonsai, false},   // the 1 may go down instead
        {{"#1##", "2..."}, kMechIce, true},   // the 2 must cross the ice of the 1
        {{"1B", ".#"}, kMechFire, false},     // no fire at all
        {{"1#", "#."}, kMechBonsai, false},   // no way to win
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::EverySolutionUses(testmap::LevelFromMap(c.map), c.mechanics), c.every) << c.map[0];
    }
}

TEST(Generator, TheSameSeedGivesTheSameLevels) {
    Generator::Options options;
    options.seed = 7;
    options.count = 14;
    auto a = Generator::Generate(options);
    auto b = Generator::Generate(options);
    ASSERT_TRUE(a) << a.Error();
    ASSERT_TRUE(b) << b.Error();
    EXPECT_EQ(a.Value().table.levels, b.Value().table.levels);
    options.seed = 8;
    auto c = Generator::Generate(options);
    ASSERT_TRUE(c) << c.Error();
    EXPECT_NE(a.Value().table.levels, c.Value().table.levels);
    for (const Level& level : a.Value().table.levels) {
        EXPECT_TRUE(Solver::Replay(BoardOf(level), level.listHelp).won) << "level " << level.level;
    }
}

TEST(Generator, TutorialTeachesTheSwipeAndHoldsTheRightCells) {
    const Level level = Generator::Tutorial();
    CompactBoard board = BoardOf(level);
    for (Index held : {Index(0, 2), Index(2, 3), Index(3, 1)}) {
        EXPECT_GE(board.BlockAt(board.CellAt(held.row, held.column)), 0) << held.row << "," << held.column;
    }
    ASSERT_FALSE(level.listHelp.empty());
    EXPECT_EQ(level.listHelp.front(), IndexHelp(Index(1, 0), Direction::right));
    EXPECT_TRUE(Solver::Replay(board, level.listHelp).won);
    // Once the taught move is made and the held blocks let go, the level can still be won.
    ASSERT_TRUE(board.Play(board.BlockAt(board.CellAt(1, 0)), Direction::right));
    EXPECT_EQ(Solver(board).Solve().verdict, SolveResult::Verdict::solved);
}

}  // namespace
