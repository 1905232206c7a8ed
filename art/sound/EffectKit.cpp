/*
 * Turns noise and mono voices into finished effects. Crackle makes random pops, Layers sums mono
 * sounds at their offsets, and Finish turns the sum into a one-channel clip, adds the optional
 * room, then trims and fades it.
 */
#include "art/sound/EffectKit.h"

#include <algorithm>

namespace synth {

std::vector<float> Crackle(double seconds, double rate, double center, std::uint32_t seed) {
    std::vector<float> out(FramesOf(seconds));
    Noise noise(seed);
    Filter body(Pass::band, center, 2.0);
    Filter soften(Pass::low, center * 2.5, 0.7);
    // Odds per sample: a rate of 140 starts about 140 pops in kSampleRate samples.
    const double chance = rate / kSampleRate;
    double pop = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (noise.Uniform() < chance) pop = 0.3 + 0.7 * noise.Uniform();
        const double v = pop * noise.White();
        pop *= 0.985;  // each pop dies within a few milliseconds
        out[i] = soften.Process(body.Process(float(v)));
    }
    FadeEnds(out, 0.0, 0.005);
    return out;
}

std::vector<float> Layers(const std::vector<Layer>& layers) {
    std::vector<float> out;
    for (const Layer& l : layers) AddInto(out, l.sound, FramesOf(l.at), l.gain);
    return out;
}

AudioBuffer Finish(std::vector<float> mono, const ReverbSettings* room, double tail) {
    // The appended silence gives the reverb space to ring out; without a room the length stays as
    // it is.
    mono.resize(mono.size() + FramesOf(room ? tail : 0.0), 0.0f);
    AudioBuffer clip(1, mono.size());
    std::copy(mono.begin(), mono.end(), clip.Samples().begin());
    if (room) {
        Reverb reverb(*room);
        RunEffect(clip, reverb, false);
    }
    std::vector<float>& s = clip.Samples();
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    // Drop what lies below -60 dB of the peak at the end, keeping a short fade.
    std::size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) < peak * 0.001f) --end;
    // Keeps up to 10 ms past the last audible sample, so the 8 ms fade lands on the quiet tail. In
    // a silent clip peak is 0, nothing compares below it, and the full length remains.
    s.resize(std::min(s.size(), end + FramesOf(0.01)));
    FadeEnds(s, 0.0, 0.008);
    return clip;
}

}  // namespace synth
