/*
 * Synthesizes a struck bar from three sine partials and a short burst of filtered noise for the
 * knock. Each part has its own Strike envelope, so the tone starts bright and soon thins to the
 * fundamental.
 */
#include "art/sound/Envelope.h"
#include "art/sound/Filter.h"
#include "art/sound/Noise.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Shape.h"
#include "art/sound/Voices.h"

namespace synth {

std::vector<float> Mallet(const NoteOn& n) {
    // At 120 Hz this gives 1.9 s, at 1200 Hz 1.0 s.
    const double t60 = 0.9 + 120.0 / n.freq;  // low bars ring longer
    // `hold` only lengthens the buffer; the decay runs from the strike, whenever the key is let
    // go.
    std::vector<float> out(FramesOf(n.hold + t60));
    Oscillator body(Wave::sine), overtone(Wave::sine), third(Wave::sine);
    Noise noise(n.seed);
    Filter knock(Pass::band, n.freq * 6.0, 1.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Tuned bars put their overtones near 4x and 10x the fundamental.
        const double v = body.Next(n.freq) * Strike(t, 0.001, t60) +
                         0.35 * overtone.Next(n.freq * 3.93) * Strike(t, 0.0005, 0.18) +
                         0.08 * third.Next(n.freq * 9.2) * Strike(t, 0.0005, 0.05) +
                         0.3 * knock.Process(noise.White()) * Strike(t, 0.0002, 0.012);
        out[i] = float(v) * n.velocity;
    }
    FadeEnds(out, 0.0, 0.01);
    return out;
}

}  // namespace synth
