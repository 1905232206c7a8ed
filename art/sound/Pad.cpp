/*
 * Renders one note as three slightly detuned saws, averaged, low-passed and shaped by a slow
 * envelope. The envelope level drives both loudness and filter cutoff, so the tone brightens as it
 * swells. Start phases and the slow filter movement are drawn from the note's seed.
 */
#include "art/sound/Envelope.h"
#include "art/sound/Filter.h"
#include "art/sound/Noise.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Shape.h"
#include "art/sound/Voices.h"

#include <array>
#include <cmath>
#include <numbers>

namespace synth {

std::vector<float> Pad(const NoteOn& n) {
    const Adsr env{0.9, 1.2, 0.75, 1.6};
    std::vector<float> out(FramesOf(env.Length(n.hold)));
    Noise noise(n.seed);
    static constexpr std::array<double, 3> kDetuneCents{-9.0, 0.0, 8.0};
    std::array<Oscillator, 3> saws{Oscillator(Wave::saw, noise.Uniform()),
                                   Oscillator(Wave::saw, noise.Uniform()),
                                   Oscillator(Wave::saw, noise.Uniform())};
    Filter tone(Pass::low, n.freq * 2.0, 0.8);
    std::array<double, 3> freqs{};
    // 1200 cents make an octave: at 440 Hz, -9 cents gives about 437.7 Hz, so the saws beat slowly
    // against each other.
    for (std::size_t k = 0; k < freqs.size(); ++k) freqs[k] = n.freq * std::pow(2.0, kDetuneCents[k] / 1200.0);
    const double lfoRate = 0.11 + 0.08 * noise.Uniform();
    const double lfoPhase = noise.Uniform();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double level = env.Level(t, n.hold);
        // Index 0 passes this test, so the cutoff is set before the first sample is filtered.
        if (i % 32 == 0) {
            // The filter opens with the swell and breathes slowly while held.
            const double breath = 0.5 + 0.5 * std::sin(2.0 * std::numbers::pi * (lfoRate * t + lfoPhase));
            tone.SetCutoff(n.freq * (1.2 + 1.6 * level) + 250.0 + 450.0 * breath);
        }
        double v = 0.0;
        for (std::size_t k = 0; k < saws.size(); ++k) v += saws[k].Next(freqs[k]);
        v = tone.Process(float(v / 3.0));
        out[i] = float(v * level) * n.velocity;
    }
    return out;
}

}  // namespace synth
