/*
 * Judges whether a clip can loop without an audible join. SeamFault first compares the jump from
 * last to first sample with the channel's own 99th percentile step, then the loudness across the
 * join with that on either side. The limits come from the clip itself, so loud and quiet tracks
 * are held to the same standard.
 */
#include "art_sound_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/sound/Levels.h"

namespace soundcheck {
namespace {

// The floor at -90 keeps digital silence finite, so two near-silent stretches compare as equal.
double Db(double rms) { return std::max(-90.0, synth::ToDb(rms)); }

// RMS of `half` frames either side of the loop point, read across it.
double AcrossSeam(const synth::AudioBuffer& a, std::size_t half) {
    const std::size_t n = a.Frames();
    double sum = 0.0;
    // The modulo carries the index over the end: with n = 100 and half = 2 it reads frames 98, 99,
    // 0, 1.
    for (std::size_t k = 0; k < 2 * half; ++k)
        for (int c = 0; c < a.Channels(); ++c) sum += double(a.At((n - half + k) % n, c)) * a.At((n - half + k) % n, c);
    return std::sqrt(sum / double(2 * half * std::size_t(a.Channels())));
}

}  // namespace

double StepPercentile(const synth::AudioBuffer& audio, int channel, double percentile) {
    std::vector<float> steps;
    steps.reserve(audio.Frames());
    for (std::size_t i = 1; i < audio.Frames(); ++i)
        steps.push_back(std::fabs(audio.At(i, channel) - audio.At(i - 1, channel)));
    if (steps.empty()) return 0.0;
    // Five steps at percentile 0.5 give index 2, the median; nth_element then sorts just far
    // enough to put that one in place.
    const auto at = steps.begin() + long(double(steps.size() - 1) * percentile);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

std::string SeamFault(const synth::AudioBuffer& a) {
    const std::size_t n = a.Frames();
    // Below 0.4 s the 100 ms windows would crowd each other, and in a very short clip n - side
    // would wrap below zero.
    if (n < 4 * synth::kSampleRate / 10) return "too short to judge a seam";
    for (int c = 0; c < a.Channels(); ++c) {
        const double jump = std::fabs(a.At(0, c) - a.At(n - 1, c));
        const double typical = StepPercentile(a, c, 0.99);
        if (jump > typical)
            return "channel " + std::to_string(c) + ": jump " + std::to_string(jump) + " over the seam exceeds " +
                   "the 99th percentile step " + std::to_string(typical);
    }
    // The 20 ms across the seam sound like what lies on either side of it: no burst, no gap.
    const std::size_t side = std::size_t(synth::kSampleRate) / 10;
    const double seam = Db(AcrossSeam(a, std::size_t(synth::kSampleRate) / 100));
    const double before = Db(synth::WindowRms(a, n - side, side));
    const double after = Db(synth::WindowRms(a, 0, side));
    if (seam > std::max(before, after) + 3.0 || seam < std::min(before, after) - 3.0)
        return "loudness across the seam " + std::to_string(seam) + " dBFS against " + std::to_string(before) +
               " before and " + std::to_string(after) + " after";
    return {};
}

}  // namespace soundcheck
