#include "art/sound/Envelope.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Shape.h"
#include "art/sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::vector<float> FmTone(const NoteOn& n, const FmShape& f) {
    const double length = f.t60;  // struck: it rings out whatever the hold
    std::vector<float> out(FramesOf(length));
    Oscillator carrier(Wave::sine), modulator(Wave::sine), shimmer(Wave::sine, 0.25);
    // High notes get a gentler modulation so their sidebands stay well below the Nyquist limit.
    const double depth = f.index * std::clamp(1500.0 / n.freq, 0.25, 1.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double index = depth * std::exp(-t / f.indexT);
        const double mod = index * modulator.Next(n.freq * f.ratio);
        const double body = carrier.Next(n.freq, mod);
        // A slightly sharp upper partial beats slowly against the body: the bell's shimmer.
        const double upper = 0.18 * shimmer.Next(n.freq * 2.0 * 1.0015) * std::exp(-t / (0.4 * f.t60));
        out[i] = float((body + upper) * Strike(t, 0.002, f.t60) * n.velocity);
    }
    FadeEnds(out, 0.0, 0.01);
    return out;
}

// A harmonic ratio keeps the melody bell in tune with the pads; the shimmer partial adds the glass.
std::vector<float> Bell(const NoteOn& n) { return FmTone(n, {2.0, 0.45, 0.35, 2.6}); }

std::vector<float> Chime(const NoteOn& n) { return FmTone(n, {3.5, 0.3, 0.12, 1.1}); }

}  // namespace synth
