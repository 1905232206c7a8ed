/*
 * Steps a phase kept between calls and shapes it into one sample per call, with PolyBlep rounding
 * off the jumps of the saw and square waves.
 */
#include "art/sound/Oscillator.h"

#include <cmath>
#include <numbers>

#include "art/sound/AudioBuffer.h"

namespace synth {
namespace {

// Band-limited step correction so saw and square do not alias into hiss.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(double freq, double phaseOffset) {
    const double dt = freq / kSampleRate;
    double p = phase;
    // The offset bends only this local copy; floor wraps it back into [0, 1) even when it is
    // negative.
    if (phaseOffset != 0.0) {
        p += phaseOffset;
        p -= std::floor(p);
    }
    double out = 0.0;
    switch (wave) {
        case Wave::sine: out = std::sin(2.0 * std::numbers::pi * p); break;
        case Wave::triangle: out = 1.0 - 4.0 * std::fabs(p - 0.5); break;
        case Wave::saw: out = 2.0 * p - 1.0 - PolyBlep(p, dt); break;
        case Wave::square: {
            // The falling edge sits at half a cycle, so shifting by 0.5 puts it at q = 0, where
            // PolyBlep corrects.
            double q = p + 0.5;
            q -= std::floor(q);
            out = (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(q, dt);
            break;
        }
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return float(out);
}

}  // namespace synth
