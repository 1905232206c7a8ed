/*
 * Synthesises a plucked string by feeding a short noise burst into a circular delay line whose
 * averaged, slightly reduced output is fed back in; the delay sets the pitch.
 */
#include "art/sound/Envelope.h"
#include "art/sound/Filter.h"
#include "art/sound/Noise.h"
#include "art/sound/Shape.h"
#include "art/sound/Voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::vector<float> Pluck(const NoteOn& n) {
    const double period = kSampleRate / n.freq - 0.5;  // the loop's averaging adds half a sample
    const std::size_t size = std::size_t(period) + 4;
    std::vector<float> line(size, 0.0f);
    Noise noise(n.seed);
    // A dark excitation: a soft pick, not a scratch.
    Filter soften(Pass::low, std::min(1200.0 + 2400.0 * n.velocity, n.freq * 6.0), 0.6);
    const std::size_t burst = std::size_t(period);
    const double t60 = 1.6;
    // Each trip round the loop takes one period, so after freq * t60 trips the gain is 10^-3, or
    // -60 dB.
    const auto loss = float(std::pow(10.0, -3.0 / (n.freq * t60)));
    const Adsr damp{0.0, 0.0, 1.0, 0.35};
    std::vector<float> out(FramesOf(n.hold + damp.release));
    float previous = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Adding size keeps the position positive from the first sample. At 441 Hz period is 99.5
        // and size 103, so the read falls halfway between slots i + 3 and i + 4.
        const double read = double(i + size) - period;
        const auto r0 = std::size_t(read);
        const float frac = float(read - double(r0));
        const float delayed = line[r0 % size] * (1.0f - frac) + line[(r0 + 1) % size] * frac;
        const float loop = loss * 0.5f * (delayed + previous);
        previous = delayed;
        const float excite = i < burst ? soften.Process(noise.White()) : 0.0f;
        const float y = excite + loop;
        // The line keeps the undamped value, so the release fades only the output.
        line[i % size] = y;
        out[i] = y * float(damp.Level(double(i) / kSampleRate, n.hold)) * n.velocity;
    }
    FadeEnds(out, 0.001, 0.01);
    return out;
}

}  // namespace synth
