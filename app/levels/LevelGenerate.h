#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "rules/DataScriptTable.h"

// `frostline-levels generate`: builds the levels for a seed and writes them as the game's data —
// Files/Pack1/Level_1.json ... Level_<count>.json, the packed list and the help texts. With `only`
// (level numbers as the files have them, "2-48,289-383") the other levels are read from the files
// and kept. Returns the exit status: 0 written, 1 no level could be made for some place in the
// curve or `only` is malformed, 2 a file could not be read or written.
class LevelGenerate {
public:
    struct Request {
        std::uint64_t seed = 1;
        int count = kLevelCount;
        int threads = 4;
        std::string only;  // empty: every level
    };

    static int Run(const std::string& resourcesDir, const Request& request, std::ostream& out);
};
