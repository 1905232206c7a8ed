/*
 * Turns raw 64-bit engine output into bounded integers and floats.
 */
#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits first, since the span of two ints can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // limit is a multiple of span, so each remainder comes from equally many accepted values.
    uint64_t v;
    do v = engine(); while (v >= limit);
    return static_cast<int>(min + static_cast<int64_t>(v % span));
}

// The shift keeps 53 bits, which a double holds exactly; the divisor is their maximum, so 1 can be
// reached.
float Random::Value() { return static_cast<float>((engine() >> 11) * (1.0 / 9007199254740991.0)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
