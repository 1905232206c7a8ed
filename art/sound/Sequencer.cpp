/*
 * Turns text phrases into notes and mixes their sound into one buffer. Play splits a phrase at
 * spaces, parses each token into a Step and calls Note once per pitch, which renders the voice and
 * adds it at the beat's frame. The first parse fault is kept while the rest of the phrase still
 * plays, so the mix can be incomplete when an error is set.
 */
#include "art/sound/Sequencer.h"

#include <charconv>
#include <cmath>

#include "art/sound/Noise.h"
#include "art/sound/Pitch.h"

namespace synth {
namespace {

struct Step {
    std::vector<int> midi;  // empty for a rest
    double beats = 0.0;
    float velocity = 1.0f;
};

// Accepts a number only if it uses up the whole text and is above zero, so "1x", "0" and "-1" all
// fail.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    std::string padded(text);
    if (padded[0] == '.') padded.insert(padded.begin(), '0');
    const auto [end, ec] = std::from_chars(padded.data(), padded.data() + padded.size(), out);
    return ec == std::errc() && end == padded.data() + padded.size() && out > 0.0;
}

// A rest succeeds with no pitches; an empty text, a trailing plus as in "C4+" or a bad name
// anywhere in the chord fails.
bool ParsePitches(std::string_view text, std::vector<int>& out) {
    if (text == "r") return true;
    while (!text.empty()) {
        const std::size_t plus = text.find('+');
        const auto midi = NoteToMidi(text.substr(0, plus));
        if (!midi) return false;
        out.push_back(*midi);
        if (plus == std::string_view::npos) break;
        text = text.substr(plus + 1);
        if (text.empty()) return false;
    }
    return !out.empty();
}

// "G5/.5:0.7" splits at the slash, then the colon, into pitch G5, 0.5 beats and velocity 0.7.
// Beats are required; velocity defaults to 1.
bool ParseStep(std::string_view token, Step& step) {
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) return false;
    std::string_view rest = token.substr(slash + 1);
    const std::size_t colon = rest.find(':');
    double velocity = 1.0;
    if (colon != std::string_view::npos) {
        if (!ParseNumber(rest.substr(colon + 1), velocity)) return false;
        rest = rest.substr(0, colon);
    }
    step.velocity = float(velocity);
    return ParsePitches(token.substr(0, slash), step.midi) && ParseNumber(rest, step.beats);
}

}  // namespace

Sequencer::Sequencer(double bpm, int beatsPerBar, std::size_t frames, int channels, bool looped)
    : secondsPerBeat(60.0 / bpm), beatsPerBar(beatsPerBar), looped(looped), mix(channels, frames) {}

Sequencer Sequencer::Loop(double bpm, int beatsPerBar, int bars, int channels) {
    const double frames = 60.0 / bpm * beatsPerBar * bars * kSampleRate;
    // The length is rounded once, over the whole loop: two 4-beat bars at 120 bpm are 176400
    // frames.
    return Sequencer(bpm, beatsPerBar, std::size_t(std::llround(frames)), channels, true);
}

Sequencer::Sequencer(double bpm, double seconds, int channels)
    : Sequencer(bpm, 4, std::size_t(std::llround(seconds * kSampleRate)), channels, false) {}

double Sequencer::Play(const Part& part, double beat, std::string_view phrase) {
    double at = 0.0;
    while (!phrase.empty()) {
        const std::size_t start = phrase.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        phrase = phrase.substr(start);
        const std::size_t end = phrase.find(' ');
        const std::string_view token = phrase.substr(0, end);
        phrase = end == std::string_view::npos ? std::string_view() : phrase.substr(end);
        Step step;
        if (!ParseStep(token, step)) {
            if (error.empty()) error = "bad note \"" + std::string(token) + "\"";
            // A bad token takes up no time, so the notes after it start earlier.
            continue;
        }
        for (int midi : step.midi)
            Note(part, beat + at, step.beats, MidiToFreq(midi + part.transpose), step.velocity);
        at += step.beats;
    }
    return at;
}

void Sequencer::Note(const Part& part, double beat, double beats, double freq, float velocity) {
    // Seeds come from a running count, so an extra note changes the randomness of those played
    // after it.
    Noise noise(0x5eed0000u + ++notes * 2654435761u);
    NoteOn on;
    on.freq = freq;
    // Legato shortens the key press, not the spacing: one beat at 120 bpm with 0.9 is held 0.45 s.
    on.hold = beats * secondsPerBeat * part.legato;
    on.velocity = velocity * (1.0f - part.humanize * noise.Uniform());
    on.seed = notes * 747796405u + 1u;
    const std::vector<float> sound = part.voice(on);
    const auto offset = std::size_t(std::llround(beat * secondsPerBeat * kSampleRate));
    if (looped) mix.MixMonoLooped(sound, offset, part.gain, part.pan);
    else mix.MixMono(sound, offset, part.gain, part.pan);
}

}  // namespace synth
