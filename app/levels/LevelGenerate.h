#pragma once
#include <cstdint>
#include <ostream>
#include <string>

// `frostline-levels generate`: builds the levels for a seed and writes them as the game's data —
// Files/Pack1/Level_1.json ... Level_<count>.json, the packed list and the help texts. Returns the
// exit status: 0 written, 1 no level could be made for some place in the curve, 2 a write failed.
class LevelGenerate {
public:
    static int Run(const std::string& resourcesDir, std::uint64_t seed, int count, std::ostream& out);
};
