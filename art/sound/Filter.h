#pragma once

namespace synth {

enum class Pass { low, band, high };

// Zero-delay state-variable filter (12 dB/octave); the cutoff may be swept while it runs.
class Filter {
public:
    Filter(Pass pass, double cutoff, double q = 0.707);

    void SetCutoff(double cutoff);
    void SetCutoff(double cutoff, double q);
    float Process(float in);

private:
    Pass pass;
    double q;
    double g = 0.0, k = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};

// First-order low-pass for gentle smoothing (tone controls, damping).
class OnePole {
public:
    explicit OnePole(double cutoff);
    float Process(float in);

private:
    double coef;
    double state = 0.0;
};

}  // namespace synth
