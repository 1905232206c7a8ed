#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "art/sound/AudioBuffer.h"
#include "art/sound/Envelope.h"
#include "art/sound/Filter.h"
#include "art/sound/Noise.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/Shape.h"

// Building blocks shared by the sound effects: sweeps, filtered noise and crackle, each shaped by
// an envelope given as a function of time.
namespace synth {

// An exponential glide from `from` to `to` Hz over `seconds`.
inline double Glide(double from, double to, double t, double seconds) {
    return from * std::pow(to / from, std::min(t / seconds, 1.0));
}

template <class Env>
std::vector<float> Sweep(double seconds, double from, double to, Wave wave, Env env) {
    std::vector<float> out(FramesOf(seconds));
    Oscillator osc(wave);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        out[i] = float(osc.Next(Glide(from, to, t, seconds)) * env(t));
    }
    FadeEnds(out, 0.0, 0.005);
    return out;
}

template <class Env>
std::vector<float> Hiss(double seconds, Pass pass, double from, double to, double q, std::uint32_t seed,
                        Env env) {
    std::vector<float> out(FramesOf(seconds));
    Noise noise(seed);
    // Two filters in series: steep sides keep the hiss soft rather than fizzy.
    Filter first(pass, from, q), second(pass, from, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        if (i % 16 == 0) {
            first.SetCutoff(Glide(from, to, t, seconds));
            second.SetCutoff(Glide(from, to, t, seconds));
        }
        out[i] = float(second.Process(first.Process(noise.White())) * env(t));
    }
    FadeEnds(out, 0.002, 0.005);
    return out;
}

// Sparse pops like burning wood: `rate` pops per second, each a tiny band-passed click.
std::vector<float> Crackle(double seconds, double rate, double center, std::uint32_t seed);

template <class Env>
std::vector<float> Shaped(std::vector<float> sound, Env env) {
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= float(env(double(i) / kSampleRate));
    return sound;
}

inline auto StrikeEnv(double attack, double t60) {
    return [=](double t) { return Strike(t, attack, t60); };
}
inline auto SwellEnv(double attack, double hold, double release) {
    const Adsr e{attack, 0.0, 1.0, release};
    return [=](double t) { return e.Level(t, attack + hold); };
}

// Mixes mono layers into one clip, each layer from its offset (seconds) with its gain.
struct Layer {
    std::vector<float> sound;
    double at = 0.0;
    float gain = 1.0f;
};
std::vector<float> Layers(const std::vector<Layer>& layers);

// A finished effect: an optional small room, trailing silence trimmed, ends faded.
AudioBuffer Finish(std::vector<float> mono, const ReverbSettings* room, double tail);

}  // namespace synth
