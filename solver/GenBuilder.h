#pragma once
#include <optional>

#include "rules/Level.h"
#include "solver/GenPlan.h"
#include "solver/GenRandom.h"

// Builds one candidate level by playing it forwards: on an open board it repeatedly puts a block on
// a cell no earlier move has touched and plays it at once. A cell no earlier trace has read can turn
// into a block without changing any earlier move, so the moves, in order, solve the finished board.
// Cells no move reached become holes. The candidate still has to pass the grader.
class GenBuilder {
public:
    struct Candidate {
        Level level;          // with listHelp holding the moves as played
        unsigned used = 0;    // the mechanics (GenMechanic) those moves use
    };

    static std::optional<Candidate> Build(const LevelPlan& plan, GenRandom& random);
};
