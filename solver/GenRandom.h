#pragma once
#include <cstdint>

#include "solver/Random.h"

// The generator's draws, on the solver's seeded source (never the standard distributions, whose
// output may differ between library versions), so a seed gives the same levels everywhere.
class GenRandom {
public:
    explicit GenRandom(std::uint64_t seed) : random_(seed) {}

    // 0 .. n-1; n must be positive.
    int Below(int n) { return static_cast<int>(random_.Below(static_cast<std::uint32_t>(n))); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // In [0, 1).
    double Unit() { return static_cast<double>(random_.Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    Random random_;
};
