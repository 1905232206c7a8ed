/*
 * Filters one sample per call, carrying state from each to the next. SetCutoff turns cutoff and q
 * into coefficients, and Process applies them, so one instance must serve one signal, fed in
 * order.
 */
#include "art/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sound/AudioBuffer.h"

namespace synth {

Filter::Filter(Pass pass, double cutoff, double q) : pass(pass), q(q) { SetCutoff(cutoff, q); }

void Filter::SetCutoff(double cutoff) { SetCutoff(cutoff, q); }

// Only the coefficients change; ic1 and ic2 carry on, which lets a sweep run without restarting
// the filter.
void Filter::SetCutoff(double cutoff, double newQ) {
    q = std::max(newQ, 0.05);
    // tan() runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of the rate.
    const double f = std::clamp(cutoff, 10.0, kSampleRate * 0.45);
    g = std::tan(std::numbers::pi * f / kSampleRate);
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

float Filter::Process(float in) {
    const double v3 = in - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // Both integrator states advance from this sample's v1 and v2, so these lines must follow the
    // two sums above.
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (pass) {
        case Pass::low: return float(v2);
        case Pass::band: return float(v1);
        case Pass::high: return float(in - k * v1 - v2);
    }
    return 0.0f;
}

// The share of the remaining gap closed per sample; it nears 1 as the cutoff rises.
OnePole::OnePole(double cutoff)
    : coef(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate)) {}

float OnePole::Process(float in) {
    state += coef * (in - state);
    return float(state);
}

}  // namespace synth
