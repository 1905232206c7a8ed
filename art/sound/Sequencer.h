#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "art/sound/AudioBuffer.h"
#include "art/sound/Voices.h"

namespace synth {

using VoiceFn = std::vector<float> (*)(const NoteOn&);

// How a line of notes is played: which voice, how loud, where, how connected.
struct Part {
    VoiceFn voice = nullptr;
    float gain = 1.0f;
    float pan = 0.0f;
    double legato = 0.9;   // share of each note's beats that the key is held
    int transpose = 0;     // semitones
    float humanize = 0.0f; // random velocity spread (seeded, so the same every build)
};

// A tiny step sequencer. Phrases are text: notes "C4", "F#5", "Bb3", chords "C4+E4+G4", rests "r",
// each followed by "/beats" and optionally ":velocity", e.g. "E5/1 G5/.5:0.7 r/.5 C4+G4/2".
class Sequencer {
public:
    // A loop of whole bars: its length is exact and what rings past the end sounds at the start.
    static Sequencer Loop(double bpm, int beatsPerBar, int bars, int channels);
    // A one-shot of `seconds`; what rings past the end is cut.
    Sequencer(double bpm, double seconds, int channels);

    // Plays `phrase` from `beat`; returns its length in beats.
    double Play(const Part& part, double beat, std::string_view phrase);
    void Note(const Part& part, double beat, double beats, double freq, float velocity);

    double BeatsPerBar() const { return beatsPerBar; }
    double SecondsPerBeat() const { return secondsPerBeat; }
    AudioBuffer& Mix() { return mix; }
    // The first fault in a phrase (empty when all parsed).
    const std::string& Error() const { return error; }

private:
    Sequencer(double bpm, int beatsPerBar, std::size_t frames, int channels, bool looped);

    double secondsPerBeat;
    double beatsPerBar;
    bool looped;
    AudioBuffer mix;
    std::uint32_t notes = 0;
    std::string error;
};

}  // namespace synth
