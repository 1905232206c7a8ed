#pragma once

#include <cstdint>

namespace synth {

// Seeded white noise: every build renders the same samples.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}

    float White();                  // uniform in [-1, 1)
    float Uniform();                // uniform in [0, 1)
    bool Chance(float probability);

private:
    std::uint32_t Next();
    std::uint32_t state;
};

}  // namespace synth
