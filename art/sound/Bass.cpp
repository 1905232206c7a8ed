/*
 * Renders one bass note as mono samples: a sine, a weaker sine an octave up and a weak triangle
 * are summed, shaped by the envelope and low-passed.
 */
#include "art/sound/Envelope.h"
#include "art/sound/Filter.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Shape.h"
#include "art/sound/Voices.h"

namespace synth {

std::vector<float> Bass(const NoteOn& n) {
    const Adsr env{0.04, 0.5, 0.65, 0.35};
    // Sized from the envelope's length for this hold, not from the hold alone.
    std::vector<float> out(FramesOf(env.Length(n.hold)));
    Oscillator root(Wave::sine), octave(Wave::sine), edge(Wave::triangle);
    Filter tone(Pass::low, 500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double v = root.Next(n.freq) + 0.22 * octave.Next(n.freq * 2.0) +
                         0.15 * edge.Next(n.freq);
        out[i] = tone.Process(float(v * env.Level(t, n.hold))) * n.velocity;
    }
    return out;
}

}  // namespace synth
