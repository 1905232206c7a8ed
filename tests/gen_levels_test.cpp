// The committed level set (Resources/, copied beside the tests) holds what the generator promises.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "rules/HelpJson.h"
#include "rules/LevelList.h"
#include "solver/GenHelp.h"
#include "solver/GenPlan.h"
#include "solver/GenSymmetry.h"
#include "solver/Generator.h"
#include "solver/Solver.h"

namespace {

// Reads the files once and shares the table between the tests. A failed load is reported and
// leaves an empty table, so each test asserts the size, or that it is not empty, before it
// indexes.
const DataScriptTable& Levels() {
    static const DataScriptTable table = [] {
        auto files = LevelList::LoadFiles("Resources", kLevelCount);
        EXPECT_TRUE(files) << files.Error();
        return files ? files.Value() : DataScriptTable{};
    }();
    return table;
}

// Both ends of the range are included, so (8, 8) asks for the single id 8.
bool Holds(const Level& level, int lo, int hi) {
    for (const ItemIfo& item : level.listItem) {
        if (item.id >= lo && item.id <= hi) return true;
    }
    return false;
}

TEST(GeneratedLevels, PackedListAndHelpTextsMatchTheFiles) {
    ASSERT_EQ(Levels().levels.size(), static_cast<std::size_t>(kLevelCount));
    auto packed = LevelList::LoadPacked("Resources");
    ASSERT_TRUE(packed) << packed.Error();
    // Compared inside EXPECT_TRUE so that a mismatch prints the command to run and not two whole
    // tables.
    EXPECT_TRUE(packed.Value().levels == Levels().levels) << "run frostline-levels pack";
    auto help = HelpJson::ReadFile(std::string("Resources/") + HelpJson::kPath);
    ASSERT_TRUE(help) << help.Error();
    EXPECT_EQ(help.Value().levelHelp, GenHelp::Texts().levelHelp);
}

TEST(GeneratedLevels, LevelZeroServesTheTutorial) {
    ASSERT_FALSE(Levels().levels.empty());
    const Level& level = Levels().levels[0];
    Level expected = Generator::Tutorial();
    // Levels are numbered from 1 but stored from index 0. The whole level is compared, number
    // included, so the expected one must carry 1.
    expected.level = 1;
    EXPECT_EQ(level, expected);
}

TEST(GeneratedLevels, NoBlankStepAndNoBoardTwiceUnderTurnsAndMirrors) {
    ASSERT_EQ(Levels().levels.size(), static_cast<std::size_t>(kLevelCount));
    std::set<std::string> keys;
    for (std::size_t i = 0; i < Levels().levels.size(); ++i) {
        const Level& level = Levels().levels[i];
        for (const IndexHelp& step : level.listHelp) EXPECT_FALSE(step.IsBlank()) << "level index " << i;
        // The canonical key is the same for all eight turns and mirrors of a board, so insert
        // reports false for a mirrored copy as well as for an exact one.
        EXPECT_TRUE(keys.insert(GenSymmetry::CanonicalKey(level)).second) << "level index " << i << " repeats a board";
    }
}

// Each mechanic first appears in its own pack, and every level of that pack needs it.
TEST(GeneratedLevels, MechanicsComeInPackByPack) {
    struct Tiles {
        unsigned mechanic;
        int lo, hi;  // the tile ids that carry it
    };
    ASSERT_EQ(Levels().levels.size(), static_cast<std::size_t>(kLevelCount));
    // Ice has no row here, so it is judged only by the masks below.
    const Tiles tiles[] = {{kMechBonsai, 8, 8}, {kMechDirection, 9, 12}, {kMechStop, 6, 6}, {kMechFire, 7, 7}};
    // Starts at 1 because the level at index 0 is compared whole with the tutorial in its own
    // test.
    for (std::size_t i = 1; i < Levels().levels.size(); ++i) {
        const Level& level = Levels().levels[i];
        const LevelPlan plan = GenPlan::For(static_cast<int>(i));
        const unsigned used = Generator::MechanicsUsed(level);
        // Three tests on bit masks: every required bit is set, at least requiredAny bits are set
        // in total, and no bit lies outside allowed. With required 0010, requiredAny 2 and allowed
        // 0111, a level using 0110 passes, 0010 fails the count and 1010 fails the last test.
        EXPECT_EQ(used & plan.required, plan.required) << "level index " << i << " uses " << GenPlan::MechanicNames(used);
        EXPECT_GE(std::popcount(used), plan.requiredAny) << "level index " << i;
        EXPECT_EQ(used & ~plan.allowed, 0u) << "level index " << i << " uses " << GenPlan::MechanicNames(used);
        for (const Tiles& t : tiles) {
            // Looks at the tiles on the board itself, so a tile of a mechanic that is not yet
            // allowed fails even when the used mask does not report it.
            if (!(plan.allowed & t.mechanic)) {
                EXPECT_FALSE(Holds(level, t.lo, t.hi)) << "level index " << i;
            }
        }
    }
}

// Grading runs the solver on every level, so it is done once and shared by the tests below. They
// read the exact success rate, so no playouts are asked for, and the cap of 10 lies well above the
// 3 solutions a late level may have.
const std::vector<Grade>& Grades() {
    static const std::vector<Grade> grades = [] {
        std::vector<Grade> out;
        GradeOptions options;
        options.playouts = 0;
        options.distinctCap = 10;
        for (const Level& level : Levels().levels) {
            auto board = CompactBoard::FromLevel(level);
            EXPECT_TRUE(board) << board.Error();
            // A board that cannot be built still adds an empty grade, which keeps grade i in step
            // with level i.
            out.push_back(board ? Solver(board.Value()).GradeLevel(options) : Grade{});
        }
        return out;
    }();
    return grades;
}

// IntroductionOf gives a negative number for a pack that brings nothing new, and no level index
// equals that.
bool IsIntroduction(int index) { return index == GenPlan::IntroductionOf(GenPlan::PackOf(index)); }

// The tutorial aside, random legal play wins at most one time in two, less often pack by pack: the
// first pack under one time in four, the last two under one in five hundred. From the third pack on
// only a mechanic's first level is won by it more than one time in ten.
TEST(GeneratedLevels, DifficultyRisesToTheBars) {
    ASSERT_EQ(Grades().size(), static_cast<std::size_t>(kLevelCount));
    std::vector<double> sum(GenPlan::kPackCount, 0.0), count(GenPlan::kPackCount, 0.0);
    for (int i = 0; i < kLevelCount; ++i) {
        const Grade& grade = Grades()[static_cast<std::size_t>(i)];
        // The rates below count only if the search finished, so the test stops at the first
        // incomplete grade before it spoils a pack's mean.
        ASSERT_TRUE(grade.complete) << "level index " << i;
        const int pack = GenPlan::PackOf(i);
        if (i >= 2) {
            EXPECT_LE(grade.randomSuccessExact, 0.5) << "level index " << i;
        }
        // Packs count from 0, so 2 is the third. Introductions are left out because their own test
        // wants a rate of at least 0.2, which this limit of 0.1 would forbid.
        if (pack >= 2 && !IsIntroduction(i)) {
            EXPECT_LE(grade.randomSuccessExact, 0.1) << "level index " << i;
        }
        sum[pack] += grade.randomSuccessExact;
        count[pack] += 1;
    }
    EXPECT_LT(sum[0] / count[0], 0.25);
    for (int p = 1; p < GenPlan::kPackCount; ++p) {
        // The mean must fall strictly: two neighbouring packs with equal means fail.
        EXPECT_LT(sum[p] / count[p], sum[p - 1] / count[p - 1]) << "pack " << p + 1;
    }
    for (int p = GenPlan::kPackCount - 2; p < GenPlan::kPackCount; ++p) EXPECT_LT(sum[p] / count[p], 0.002) << "pack " << p + 1;
}

// A mechanic's first level cannot be won without it, and random play wins it at least one time in five.
TEST(GeneratedLevels, EachMechanicIsFirstMetOnALevelThatNeedsItAndForgivesMistakes) {
    ASSERT_EQ(Grades().size(), static_cast<std::size_t>(kLevelCount));
    int introduced = 0;
    for (int pack = 0; pack < GenPlan::kPackCount; ++pack) {
        const int first = GenPlan::IntroductionOf(pack);
        if (first < 0) continue;
        ++introduced;
        const Level& level = Levels().levels[static_cast<std::size_t>(first)];
        // EverySolutionUses is also false for a level with no way to win, so this shows that the
        // level can be won at all.
        EXPECT_TRUE(Generator::EverySolutionUses(level, GenPlan::Introduces(pack)))
            << "level index " << first << " can be won without " << GenPlan::MechanicNames(GenPlan::Introduces(pack));
        EXPECT_GE(Grades()[static_cast<std::size_t>(first)].randomSuccessExact, 0.2) << "level index " << first;
    }
    // Keeps the loop from passing without checking anything, should the plan stop naming
    // introductions. A change to the number of introduced mechanics must change this number too.
    EXPECT_EQ(introduced, 5);
}

// The last two packs want insight: few ways to win, and most first moves already lose.
TEST(GeneratedLevels, LateLevelsHaveFewSolutionsAndManyLosingFirstMoves) {
    ASSERT_EQ(Grades().size(), static_cast<std::size_t>(kLevelCount));
    // Index of the first level of the last two packs; with 10 packs of 10 levels it would be (10 -
    // 2) * 10 = 80.
    const int late = (GenPlan::kPackCount - 2) * kLevelsPerPack;
    double deadEnds = 0;
    for (int i = late; i < kLevelCount; ++i) {
        const Grade& grade = Grades()[static_cast<std::size_t>(i)];
        // A capped count is only a lower bound, so the limit of 3 below means something only when
        // the cap was not reached.
        EXPECT_FALSE(grade.distinctCapped) << "level index " << i;
        EXPECT_LE(grade.distinctSolutions, 3u) << "level index " << i;
        EXPECT_GE(grade.DeadEndShareAtStart(), GenPlan::For(i).deadEndFloor) << "level index " << i;
        // Checks the plan rather than the level: a lowered floor would otherwise let the line
        // above pass on easier levels.
        EXPECT_GE(GenPlan::For(i).deadEndFloor, 0.6) << "level index " << i;
        deadEnds += grade.DeadEndShareAtStart();
    }
    EXPECT_GT(deadEnds / (kLevelCount - late), 0.65);
}

TEST(GeneratedLevels, FirstLevelOfEachNewMechanicSaysWhatIsNew) {
    const DataHelpGame help = GenHelp::Texts();
    for (int pack = 1; pack < GenPlan::kPackCount; ++pack) {
        if (!GenPlan::Introduces(pack)) continue;
        const int first = pack * kLevelsPerPack;
        bool found = false;
        // The help entry's level is compared with an index counted from 0, not with the number
        // stored in the level.
        for (const InfoHelp& info : help.levelHelp) found = found || info.level == first;
        EXPECT_TRUE(found) << "pack " << pack + 1;
    }
}

}  // namespace
