#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// Interleaved float frames in [-1, 1]; one or two channels.
class AudioBuffer {
public:
    AudioBuffer() = default;
    AudioBuffer(int channels, std::size_t frames);

    int Channels() const { return channels; }
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return double(Frames()) / kSampleRate; }

    float& At(std::size_t frame, int channel) { return samples[frame * channels + channel]; }
    float At(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }

    std::vector<float>& Samples() { return samples; }
    const std::vector<float>& Samples() const { return samples; }

    void Scale(float gain);
    // Adds a mono signal from `offset` on, placed between the channels by `pan` (-1 left .. 1 right).
    void MixMono(const std::vector<float>& mono, std::size_t offset, float gain, float pan);
    // The same on a loop: whatever runs past the end continues from the start.
    void MixMonoLooped(const std::vector<float>& mono, std::size_t offset, float gain, float pan);

private:
    int channels = 0;
    std::vector<float> samples;
};

}  // namespace synth
