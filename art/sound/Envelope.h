#pragma once

namespace synth {

// Attack-decay-sustain-release over a held note; times in seconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.1;

    // Level at time `t` after the note starts, the key held for `hold` seconds.
    double Level(double t, double hold) const;
    double Length(double hold) const { return hold + release; }
};

// Exponential decay from 1 falling by 60 dB over `t60` seconds, after a short linear attack.
double Strike(double t, double attack, double t60);

}  // namespace synth
