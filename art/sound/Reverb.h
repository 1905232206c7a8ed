#pragma once

#include <cstddef>
#include <vector>

#include "art/sound/AudioBuffer.h"

namespace synth {

struct ReverbSettings {
    double room = 0.8;      // 0..1, longer tail as it grows
    double damping = 0.4;   // 0..1, darker tail as it grows
    double wet = 0.3;
    double dry = 1.0;
    double width = 1.0;     // stereo spread of the tail
    double predelay = 0.0;  // seconds
};

// Schroeder-style reverb: parallel damped combs then series all-passes, one set per channel.
class Reverb {
public:
    explicit Reverb(const ReverbSettings& settings);

    void Tick(float inL, float inR, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    float RunComb(Comb& c, float in) const;
    static float RunAllPass(AllPass& a, float in);
    float Channel(std::vector<Comb>& combs, std::vector<AllPass>& passes, float in) const;

    ReverbSettings s;
    float feedback, damp;
    std::vector<Comb> combsL, combsR;
    std::vector<AllPass> passesL, passesR;
    std::vector<float> pre;
    std::size_t preAt = 0;
};

// Ping-pong echo with a darkening feedback path.
class Echo {
public:
    Echo(double seconds, double feedback, double wet);
    void Tick(float inL, float inR, float& outL, float& outR);

private:
    std::vector<float> left, right;
    std::size_t at = 0;
    float feedback, wet;
    float toneL = 0.0f, toneR = 0.0f;
};

// Runs a stereo effect over `audio` in place. A looped buffer is run twice and the second pass kept,
// so the tail of the end sounds at the start and the loop point is seamless.
template <class Fx>
void RunEffect(AudioBuffer& audio, Fx& fx, bool looped) {
    const std::size_t frames = audio.Frames();
    const bool stereo = audio.Channels() == 2;
    auto in = [&](std::size_t i, int c) { return audio.At(i, stereo ? c : 0); };
    float l = 0.0f, r = 0.0f;
    if (looped) {
        for (std::size_t i = 0; i < frames; ++i) fx.Tick(in(i, 0), in(i, 1), l, r);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        fx.Tick(in(i, 0), in(i, 1), l, r);
        if (stereo) {
            audio.At(i, 0) = l;
            audio.At(i, 1) = r;
        } else {
            audio.At(i, 0) = 0.5f * (l + r);
        }
    }
}

}  // namespace synth
