/*
 * Measures peak and RMS levels on linear samples and sets a clip's loudness from them. Normalize
 * picks whole-clip or loudest-window RMS, compares it with the target, and lets the peak limit the
 * gain.
 */
#include "art/sound/Levels.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Zero has no logarithm, so silence reads as -200 dB. An amplitude of 0.5 gives about -6 dB.
double ToDb(double amplitude) { return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0; }

double Peak(const AudioBuffer& audio) {
    double peak = 0.0;
    for (float s : audio.Samples()) peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

double WindowRms(const AudioBuffer& audio, std::size_t first, std::size_t frames) {
    // A window running past the end is cut there and averaged over the frames it really has.
    const std::size_t end = std::min(audio.Frames(), first + frames);
    if (first >= end) return 0.0;
    const auto& s = audio.Samples();
    const std::size_t c = std::size_t(audio.Channels());
    double sum = 0.0;
    for (std::size_t i = first * c; i < end * c; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double((end - first) * c));
}

double Rms(const AudioBuffer& audio) { return WindowRms(audio, 0, audio.Frames()); }

double LoudestRms(const AudioBuffer& audio, double seconds) {
    const std::size_t window = std::max<std::size_t>(1, std::size_t(seconds * kSampleRate));
    if (audio.Frames() <= window) return Rms(audio);
    double loudest = 0.0;
    // Windows overlap by three quarters, so a burst split between two of them is caught nearly
    // whole by another.
    for (std::size_t at = 0; at + window <= audio.Frames(); at += window / 4)
        loudest = std::max(loudest, WindowRms(audio, at, window));
    return loudest;
}

double Normalize(AudioBuffer& audio, double targetDb, double ceilingDb, bool whole) {
    const double level = whole ? Rms(audio) : LoudestRms(audio, 0.1);
    const double peak = Peak(audio);
    if (level <= 0.0 || peak <= 0.0) return 1.0;
    // The smaller gain wins: a clip at -20 dB aimed at -14 wants +6 dB, but a peak at -4 under a
    // -1 ceiling allows only +3.
    const double gain = std::min(std::pow(10.0, targetDb / 20.0) / level, std::pow(10.0, ceilingDb / 20.0) / peak);
    audio.Scale(float(gain));
    return gain;
}

}  // namespace synth
