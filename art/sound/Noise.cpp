/*
 * Each draw steps one xorshift state, so the same seed and call order repeat the same samples.
 */
#include "art/sound/Noise.h"

namespace synth {

std::uint32_t Noise::Next() {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The top 24 bits fit a float exactly, which keeps the result below 1.
float Noise::Uniform() { return float(Next() >> 8) / 16777216.0f; }

float Noise::White() { return Uniform() * 2.0f - 1.0f; }

bool Noise::Chance(float probability) { return Uniform() < probability; }

}  // namespace synth
