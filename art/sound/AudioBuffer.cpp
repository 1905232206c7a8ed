/*
 * Mixes mono signals into an interleaved buffer that starts silent. Mixing adds to what is there
 * without clipping, so sums can pass 1. MixMonoLooped cuts its signal into parts that fit and
 * hands them to MixMono.
 */
#include "art/sound/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

AudioBuffer::AudioBuffer(int channels, std::size_t frames)
    : channels(channels), samples(std::size_t(channels) * frames, 0.0f) {}

void AudioBuffer::Scale(float gain) {
    for (float& s : samples) s *= gain;
}

void AudioBuffer::MixMono(const std::vector<float>& mono, std::size_t offset, float gain, float pan) {
    const std::size_t frames = Frames();
    if (offset >= frames) return;
    const std::size_t n = std::min(mono.size(), frames - offset);
    if (channels == 1) {
        for (std::size_t i = 0; i < n; ++i) samples[offset + i] += gain * mono[i];
        return;
    }
    // Equal-power pan.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * 0.25 * std::numbers::pi;
    // The sqrt2 makes the centre neutral: pan 0 gives 45 degrees and a factor of 1 on both sides,
    // while pan -1 gives about 1.41 left and 0 right.
    const float left = gain * float(std::cos(angle)) * std::numbers::sqrt2_v<float>;
    const float right = gain * float(std::sin(angle)) * std::numbers::sqrt2_v<float>;
    for (std::size_t i = 0; i < n; ++i) {
        samples[(offset + i) * 2] += left * mono[i];
        samples[(offset + i) * 2 + 1] += right * mono[i];
    }
}

void AudioBuffer::MixMonoLooped(const std::vector<float>& mono, std::size_t offset, float gain, float pan) {
    const std::size_t frames = Frames();
    if (frames == 0) return;
    std::size_t start = offset % frames;
    std::size_t done = 0;
    while (done < mono.size()) {
        // With 10 frames, offset 12 and 15 samples, the first part fills frames 2 to 9 and the
        // second puts the other 7 in frames 0 to 6.
        const std::size_t n = std::min(mono.size() - done, frames - start);
        std::vector<float> part(mono.begin() + long(done), mono.begin() + long(done + n));
        MixMono(part, start, gain, pan);
        done += n;
        start = 0;
    }
}

}  // namespace synth
