#pragma once
#include <string>
#include <vector>

#include "rules/Level.h"
#include "solver/Solver.h"

// The per-pack table of `frostline-levels stats`, and its per-level listing.
class LevelStats {
public:
    enum Mechanic : unsigned {
        kIceCrossing = 1,  // a numbered path crosses ice
        kBonsai = 2,
        kDirection = 4,
        kStop = 8,
        kFire = 16,
    };

    struct Row {
        int rows = 0, columns = 0, blocks = 0;
        unsigned mechanics = 0;  // what the level holds or its stored solution does
        bool graded = false;     // the level could be put on the solver's board
        Grade grade;
    };

    static Row Measure(const Level& level, const GradeOptions& options);
    static unsigned Mechanics(const Level& level);
    static std::string Table(const std::vector<Row>& rows, int levelsPerPack);
    // One line per level (1-based number and pack): random-play win, first moves into a dead end out
    // of all legal first moves, distinct solutions, mechanics.
    static std::string LevelHeader();
    static std::string LevelLine(int index, const Row& row);
    static std::string MechanicNames(unsigned mechanics);
};
