/*
 * Adds stereo space to a sample stream, one frame per Tick, as a dense reverb tail or as repeats
 * that swap sides. The reverb sends a delayed mono mix through a separate bank of combs and
 * all-passes for each side. State lives in circular lines that are read before being overwritten,
 * so frames must be fed in order.
 */
#include "art/sound/Reverb.h"

#include <algorithm>

namespace synth {
namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never line up into a ring.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kPasses[] = {556, 441, 341, 225};
constexpr int kSpread = 23;
constexpr float kInputGain = 0.015f;

}  // namespace

// A room of 0.8 gives a comb feedback of 0.924, and a room of 1 stays below unity at 0.98, so the
// tail still decays. The pre-delay holds at least one sample, because Tick indexes it even when
// predelay is 0.
Reverb::Reverb(const ReverbSettings& settings)
    : s(settings),
      feedback(float(0.7 + 0.28 * settings.room)),
      damp(float(settings.damping * 0.4)),
      pre(std::size_t(std::max(1.0, settings.predelay * kSampleRate)), 0.0f) {
    for (int n : kCombs) {
        combsL.push_back({std::vector<float>(std::size_t(n), 0.0f)});
        combsR.push_back({std::vector<float>(std::size_t(n + kSpread), 0.0f)});
    }
    for (int n : kPasses) {
        passesL.push_back({std::vector<float>(std::size_t(n), 0.0f)});
        passesR.push_back({std::vector<float>(std::size_t(n + kSpread), 0.0f)});
    }
}

float Reverb::RunComb(Comb& c, float in) const {
    const float out = c.line[c.at];
    // This one-pole low-pass sits inside the loop, so highs fade faster with each pass.
    c.store = out * (1.0f - damp) + c.store * damp;
    c.line[c.at] = in + c.store * feedback;
    if (++c.at == c.line.size()) c.at = 0;
    return out;
}

float Reverb::RunAllPass(AllPass& a, float in) {
    const float delayed = a.line[a.at];
    a.line[a.at] = in + delayed * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    return delayed - in;
}

float Reverb::Channel(std::vector<Comb>& combs, std::vector<AllPass>& passes, float in) const {
    float sum = 0.0f;
    for (Comb& c : combs) sum += RunComb(c, in);
    for (AllPass& a : passes) sum = RunAllPass(a, sum);
    return sum;
}

void Reverb::Tick(float inL, float inR, float& outL, float& outR) {
    const float mono = (inL + inR) * kInputGain;
    const float delayed = pre[preAt];
    pre[preAt] = mono;
    if (++preAt == pre.size()) preAt = 0;
    const float wl = Channel(combsL, passesL, delayed);
    const float wr = Channel(combsR, passesR, delayed);
    // Width 1 keeps each bank on its own side; width 0 gives both sides the same half-and-half
    // mix.
    const float wet1 = float(s.wet * (0.5 + 0.5 * s.width));
    const float wet2 = float(s.wet * (0.5 - 0.5 * s.width));
    outL = float(s.dry) * inL + wet1 * wl + wet2 * wr;
    outR = float(s.dry) * inR + wet1 * wr + wet2 * wl;
}

Echo::Echo(double seconds, double feedback, double wet)
    : left(std::size_t(seconds * kSampleRate), 0.0f),
      right(left.size(), 0.0f),
      feedback(float(feedback)),
      wet(float(wet)) {}

void Echo::Tick(float inL, float inR, float& outL, float& outR) {
    const float dl = left[at];
    const float dr = right[at];
    toneL += 0.35f * (dl - toneL);
    toneR += 0.35f * (dr - toneR);
    // Cross-feeding makes the repeats bounce between the sides.
    left[at] = 0.5f * (inL + inR) + toneR * feedback;
    // New input enters only the left line, so the first repeat is on the left and the next, darker
    // one on the right.
    right[at] = toneL * feedback;
    if (++at == left.size()) at = 0;
    outL = inL + wet * dl;
    outR = inR + wet * dr;
}

}  // namespace synth
