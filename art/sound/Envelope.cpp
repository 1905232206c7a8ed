/*
 * Computes note loudness as a pure function of time, with no state between calls: Level follows a
 * held and released key, Strike a blow that rings out by itself.
 */
#include "art/sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// A zero attack or decay skips its branch, so neither is ever a divisor.
double Held(const Adsr& e, double t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0 - (1.0 - e.sustain) * (t / e.decay);
    return e.sustain;
}

}  // namespace

double Adsr::Level(double t, double hold) const {
    if (t < 0.0) return 0.0;
    if (t < hold) return Held(*this, t);
    // Release starts from the level reached at `hold`: with a 0.1 s attack let go at 0.05 s, it
    // falls from 0.5.
    const double fall = (t - hold) / std::max(release, 1e-6);
    if (fall >= 1.0) return 0.0;
    // Smooth (cosine) release so a note never ends on a corner.
    return Held(*this, hold) * 0.5 * (1.0 + std::cos(fall * 3.14159265358979));
}

double Strike(double t, double attack, double t60) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    // 6.907755 is ln(1000), so `t60` seconds after the attack the level is 1/1000, or -60 dB.
    return std::exp(-6.907755 * (t - attack) / t60);
}

}  // namespace synth
