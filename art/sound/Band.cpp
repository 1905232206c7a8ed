/*
 * Mixes a two-bus loop down to one buffer and writes note phrases as text. Mixdown puts the echo
 * on one bus, adds the other and then runs the reverb over the sum, so the order decides which
 * notes get which effect. Arpeggio and Held turn chords into note/beats tokens, each followed by a
 * space.
 */
#include "art/sound/Band.h"

#include <sstream>

namespace synth {
namespace {

std::vector<std::string> Split(const std::string& chord) {
    std::vector<std::string> notes;
    std::stringstream in(chord);
    std::string note;
    while (std::getline(in, note, '+')) notes.push_back(note);
    return notes;
}

}  // namespace

Band::Band(double bpm, int beatsPerBar, int bars)
    : plain(Sequencer::Loop(bpm, beatsPerBar, bars, 2)), echoed(Sequencer::Loop(bpm, beatsPerBar, bars, 2)) {}

Rendered Band::Mixdown(const Space& space) {
    for (const Sequencer* s : {&plain, &echoed})
        if (!s->Error().empty()) return {AudioBuffer(), s->Error()};
    Echo echo(space.echoBeats * echoed.SecondsPerBeat(), space.echoFeedback, space.echoWet);
    RunEffect(echoed.Mix(), echo, true);
    AudioBuffer mix = plain.Mix();
    const std::vector<float>& wet = echoed.Mix().Samples();
    // Both buses were built with the same tempo, bars and channels, so sample i is the same moment
    // in each.
    for (std::size_t i = 0; i < wet.size(); ++i) mix.Samples()[i] += wet[i];
    Reverb hall(space.hall);
    RunEffect(mix, hall, true);
    return {std::move(mix), {}};
}

std::string Arpeggio(const std::vector<std::string>& chords, const std::vector<int>& pattern, double step,
                     double beatsPerChord) {
    std::ostringstream out;
    for (const std::string& chord : chords) {
        const std::vector<std::string> notes = Split(chord);
        const int count = int(beatsPerChord / step + 0.5);
        for (int i = 0; i < count; ++i) {
            // The pattern starts afresh at each chord and must not be empty. For A3+C4+E4 with
            // pattern 0, 2, 3, -1, step 0.5 and two beats, the result is A3/0.5 E4/0.5 A3/0.5
            // r/0.5, as index 3 wraps to the first note.
            const int index = pattern[std::size_t(i) % pattern.size()];
            out << (index < 0 ? std::string("r") : notes[std::size_t(index) % notes.size()]) << '/' << step << ' ';
        }
    }
    return out.str();
}

std::string Held(const std::vector<std::string>& chords, double beatsPerChord) {
    std::ostringstream out;
    for (const std::string& chord : chords) out << chord << '/' << beatsPerChord << ' ';
    return out.str();
}

}  // namespace synth
