#pragma once

#include <cstdint>
#include <vector>

namespace synth {

// One note for a voice: pitch, how long the key is held, loudness and a seed for its randomness.
struct NoteOn {
    double freq = 440.0;
    double hold = 0.25;      // seconds
    float velocity = 1.0f;
    std::uint32_t seed = 1;
};

// Shape of a two-operator FM tone.
struct FmShape {
    double ratio;    // modulator / carrier frequency
    double index;    // peak modulation depth (cycles)
    double indexT;   // how fast the brightness fades (seconds)
    double t60;      // ring time (seconds to fall 60 dB)
};
std::vector<float> FmTone(const NoteOn& n, const FmShape& f);

// Each voice renders one note, mono, including its release tail.
std::vector<float> Bell(const NoteOn& n);     // FM bell: bright strike, long ring with a slow shimmer
std::vector<float> Chime(const NoteOn& n);    // glassy, higher ratio, shorter than the bell
std::vector<float> Pluck(const NoteOn& n);    // plucked string (delay line with a damped loop)
std::vector<float> Mallet(const NoteOn& n);   // wooden bar: fundamental plus fast-dying fourth partial
std::vector<float> Pad(const NoteOn& n);      // detuned saws under a slow, breathing low-pass
std::vector<float> Bass(const NoteOn& n);     // round sine bass with a soft attack

}  // namespace synth
