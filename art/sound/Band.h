#pragma once

#include <string>
#include <vector>

#include "art/sound/Rendered.h"
#include "art/sound/Reverb.h"
#include "art/sound/Sequencer.h"

namespace synth {

// A looped stereo arrangement on two buses: a plain one and one through a ping-pong echo, both
// then sharing one hall. Every effect runs on the loop, so the track repeats without a seam.
class Band {
public:
    Band(double bpm, int beatsPerBar, int bars);

    Sequencer& Plain() { return plain; }
    Sequencer& Echoed() { return echoed; }
    double Bar(int index) const { return index * plain.BeatsPerBar(); }

    struct Space {
        ReverbSettings hall;
        double echoBeats = 0.75;
        double echoFeedback = 0.35;
        double echoWet = 0.4;
    };
    Rendered Mixdown(const Space& space);

private:
    Sequencer plain;
    Sequencer echoed;
};

// An arpeggio phrase: for each chord ("A3+C4+E4"), `pattern` indexes its notes (-1 rests), `step` beats each,
// the pattern repeated to fill `beatsPerChord`.
std::string Arpeggio(const std::vector<std::string>& chords, const std::vector<int>& pattern, double step,
                     double beatsPerChord);
// The chords as one phrase, each held `beatsPerChord`.
std::string Held(const std::vector<std::string>& chords, double beatsPerChord);

}  // namespace synth
