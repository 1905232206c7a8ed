#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/DataHelpGame.h"
#include "rules/DataScriptTable.h"
#include "rules/Result.h"
#include "solver/GenPlan.h"
#include "solver/Solver.h"

// Builds the levels in playing order along the difficulty curve of GenPlan, the same levels for the
// same seed. Each level is the best of several built candidates (GenBuilder) by how close its
// random-play success comes to the plan's target; a candidate is dropped when the grader cannot
// explore it fully, when it is too easy or too hard, has too many solutions or too few losing first
// moves, or when it is a rotation or mirror of another level; a level that introduces a mechanic
// must be won with it in every way. Level 0 is the tutorial's board.
class Generator {
public:
    struct Report {
        int index = 0;
        LevelPlan plan;
        Grade grade;
        unsigned used = 0;   // mechanics the stored solution uses
        std::uint64_t distinct = 0;  // solutions told apart as a player would (DistinctSolutions)
        int candidates = 0;  // built before one was taken
    };

    struct Options {
        std::uint64_t seed = 1;
        int count = kLevelCount;
        int threads = 4;  // candidates judged side by side; the levels do not depend on it
        // With a level list to keep, only the levels marked in `rebuild` are built again (each as
        // the full run would build it, unless it would repeat a kept board); the rest are kept.
        const DataScriptTable* keep = nullptr;
        std::vector<bool> rebuild;
        std::function<void(const Report&)> onLevel;  // called as each level is done (kept ones too)

        bool Rebuilds(int index) const;
    };

    struct Output {
        DataScriptTable table;
        DataHelpGame help;
        std::vector<Report> reports;
    };

    // Fails, naming the level, when no candidate meets that level's plan.
    static Result<Output> Generate(const Options& options);

    // The first level: the tutorial's hand swipes the block at (1, 0) to the right while the blocks
    // at (0, 2), (2, 3) and (3, 1) are held.
    static Level Tutorial();

    // The mechanics a stored solution uses, as GenMechanic bits; a level that cannot be played
    // through its solution uses none.
    static unsigned MechanicsUsed(const Level& level);
    // True when the level can be won and every way to win it uses all of `mechanics` (GenMechanic
    // bits); false too when it has too many winning move sequences to look at each.
    static bool EverySolutionUses(const Level& level, unsigned mechanics);
};
