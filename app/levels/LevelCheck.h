#pragma once
#include <string>
#include <vector>

#include "rules/Level.h"

// What `frostline-levels check` verifies: every level file under a data folder parses, is
// solvable, and its stored solution plays from the start to a win; and the packed list, if there
// is one, holds exactly the files' levels; the help texts, if there are any, read and name only
// levels that exist.
class LevelCheck {
public:
    struct Report {
        int passed = 0;
        int total = 0;
        std::vector<std::string> faults;  // one line each, naming the file
        bool Ok() const { return total > 0 && passed == total && faults.empty(); }
    };

    static Report Run(const std::string& resourcesDir);
    // The first thing wrong with one level, or empty when it passes.
    static std::string CheckLevel(const Level& level);
};
