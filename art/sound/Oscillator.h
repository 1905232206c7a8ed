#pragma once

namespace synth {

enum class Wave { sine, triangle, saw, square };

// Phase-accumulating oscillator; the frequency may change every sample (sweeps, vibrato, FM).
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave(wave), phase(phase) {}

    // One sample at `freq` Hz; `phaseOffset` (in cycles) is added for phase modulation.
    float Next(double freq, double phaseOffset = 0.0);

private:
    Wave wave;
    double phase;  // in cycles, [0, 1)
};

}  // namespace synth
