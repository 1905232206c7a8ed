/*
 * Writes a 32-bar loop in 3/4 as note strings and plays them through a Band. Chords and bass
 * repeat a 16-bar pattern, while the tune is written out once for all 32 bars. The second half
 * adds a mallet that takes its notes from the tune's own text, so a change to the tune reaches
 * both voices.
 */
#include "art/sound/Band.h"
#include "art/sound/Music.h"

namespace synth::music {
namespace {

const std::vector<std::string> kChordsA = {
    "F3+A3+C4+E4", "F3+G3+B3+D4", "E3+G3+B3+D4", "E3+G3+A3+C4",
    "F3+A3+C4+D4", "F3+A3+Bb3+D4", "F3+G3+Bb3+D4", "F3+G3+Bb3+C4",
};
const std::vector<std::string> kChordsB = {
    "F3+A3+Bb3+D4", "G3+C4+E4+G4", "E3+G3+A3+C4", "F3+A3+C4+D4",
    "F3+G3+Bb3+D4", "G3+C4+E4+G4", "F3+A3+C4+E4", "F3+G3+Bb3+C4",
};

// One note a bar, 8 x 3 = 24 beats, with a trailing space so the sections can be joined.
const char* kBassA = "F1/3 F1/3 E2/3 A1/3 D2/3 Bb1/3 G1/3 C2/3 ";
const char* kBassB = "Bb1/3 C2/3 A1/3 D2/3 G1/3 C2/3 F1/3 C2/3 ";

// A slow waltz with a raised fourth over F for its floating, icy colour.
const char* kTune =
    "C5/1 F5/1 G5/1 A5/2 G5/1 B4/1 E5/1 G5/1 A5/2 E5/1 "
    "F5/1 A5/1 D6/1 D6/1.5 C6/.5 A5/1 Bb5/2 G5/1 G5/3 "
    "D5/1 F5/1 A5/1 G5/1.5 E5/.5 C5/1 E5/1 A5/1 C6/1 A5/2 F5/1 "
    "G5/1 Bb5/1 D6/1 C6/1.5 G5/.5 E5/1 F5/1 A5/1 C6/1 G5/2 r/1 "
    "A5/1 G5/1 C6/1 B5/2 A5/1 G5/1 E5/1 B4/1 C5/2 E5/1 "
    "D5/1 F5/1 A5/1 F5/1.5 D5/.5 A5/1 G5/1 Bb5/1 D6/1 C6/3 "
    "F5/1 D5/1 Bb4/1 C5/1 E5/1 G5/1 A5/1.5 G5/.5 E5/1 F5/2 D5/1 "
    "Bb4/1 D5/1 G5/1 E5/1 G5/1 C6/1 A5/2 F5/1 G5/3 ";

}  // namespace

Rendered GamePlay2() {
    Band band(84, 3, 32);
    std::vector<std::string> chords;
    for (int i = 0; i < 2; ++i) {
        chords.insert(chords.end(), kChordsA.begin(), kChordsA.end());
        chords.insert(chords.end(), kChordsB.begin(), kChordsB.end());
    }
    const std::string bass = std::string(kBassA) + kBassB + kBassA + kBassB;
    // The two pads play the same chords an octave apart.
    band.Plain().Play({Pad, 0.12f, -0.5f, 1.0, 12}, 0, Held(chords, 3));
    band.Plain().Play({Pad, 0.12f, 0.5f, 1.0}, 0, Held(chords, 3));
    band.Plain().Play({Bass, 0.30f, 0.0f, 0.8}, 0, bass);
    // The waltz: after the bass on one, plucked chord tones on two and three.
    band.Plain().Play({Pluck, 0.22f, -0.3f, 0.7, 12, 0.3f}, 0,
                      Arpeggio(chords, {-1, -1, 1, 2, 3, 2}, 0.5, 3));
    band.Echoed().Play({Chime, 0.26f, 0.2f, 0.9, 0, 0.15f}, 0, kTune);
    // The search finds the figure that opens bar 16 (counting from 0), after 48 beats of tune.
    // That text must stay in kTune and must not occur earlier: a miss makes substr throw, and an
    // earlier match would put the mallet out of step with the chime.
    band.Echoed().Play({Mallet, 0.16f, -0.2f, 0.9, -12, 0.2f}, band.Bar(16),
                       std::string(kTune).substr(std::string(kTune).find("A5/1 G5/1 C6/1")));
    return band.Mixdown({{0.85, 0.35, 0.42, 0.9, 1.0, 0.03}, 1.0, 0.4, 0.3});
}

}  // namespace synth::music
