/*
 * Writes a 32-bar loop in 4/4 as note strings and plays them through a Band. Chords and bass run
 * through an eight-bar A and B section twice, while the tune has its own text for each of the four
 * sections. The parts are placed on the band first, and Mixdown then returns the finished track.
 * Parts line up only because each section's text adds up to 32 beats.
 */
#include "art/sound/Band.h"
#include "art/sound/Music.h"

namespace synth::music {
namespace {

const std::vector<std::string> kChordsA = {
    "A3+C4+E4+G4", "F3+A3+C4+E4", "G3+B3+C4+E4", "G3+B3+D4+G4",
    "A3+C4+E4+G4", "F3+A3+C4+E4", "F3+A3+C4+D4", "E3+A3+B3+E4",
};
// The last chord has G#3, the leading note of A minor, which pulls back to the A that opens
// section A and the loop.
const std::vector<std::string> kChordsB = {
    "F3+A3+C4+E4", "G3+B3+D4+G4", "G3+B3+D4+E4", "A3+C4+E4+G4",
    "F3+A3+C4+D4", "G3+B3+D4+F4", "G3+B3+C4+E4", "E3+G#3+B3+E4",
};

// Seven bars of 4 beats and two notes of 2 make 32 beats, or eight bars. The trailing space
// matters, as the sections are joined end to end.
const char* kBassA = "A1/4 F1/4 C2/4 G1/4 A1/4 F1/4 D2/4 E1/2 E2/2 ";
const char* kBassB = "F1/4 G1/4 E2/4 A1/4 D2/4 G1/4 C2/4 E1/2 B1/2 ";

// Thinking music: short figures with room between them.
const char* kMelodyA1 =
    "E5/.5 A5/.5 C6/1 B5/.5 A5/.5 E5/1 F5/.5 A5/.5 C6/1.5 r/.5 B5/.5 A5/.5 "
    "G5/1 E5/.5 C5/.5 D5/1 E5/1 G5/.5 B5/.5 D6/1 B5/1 r/1 "
    "E5/.5 A5/.5 C6/1 B5/.5 A5/.5 E5/1 F5/.5 A5/.5 C6/1 D6/.5 C6/.5 A5/1 "
    "D5/.5 F5/.5 A5/1 G5/1 F5/1 E5/2 B4/1 r/1 ";
const char* kMelodyB1 =
    "C5/1 E5/.5 F5/.5 A5/2 B5/1 A5/.5 G5/.5 D5/2 E5/.5 G5/.5 B5/1 A5/1 G5/1 A5/3 r/1 "
    "F5/1 A5/.5 D6/.5 C6/1 A5/1 B5/1.5 G5/.5 D5/2 C5/.5 E5/.5 G5/1 B5/1.5 C6/.5 B5/2 G#5/1 r/1 ";
const char* kMelodyA2 =
    "A5/1 C6/.5 E6/.5 D6/1 C6/1 C6/1 A5/1 F5/2 G5/.5 B5/.5 C6/1 E5/2 D5/1 G5/1 B5/1 r/1 "
    "C6/.5 B5/.5 A5/1 E5/1 C5/1 F5/1.5 A5/.5 C6/2 A5/1 F5/.5 D5/.5 F5/1 A5/1 B5/2 E5/1 r/1 ";
const char* kMelodyB2 =
    "A5/1.5 C6/.5 A5/1 F5/1 G5/1.5 B5/.5 D6/1 B5/1 E5/1 G5/1 B5/2 C6/1 B5/.5 A5/.5 E5/2 "
    "D5/.5 F5/.5 A5/1 D6/2 B5/1 G5/1 F5/1 D5/1 E5/1 G5/.5 C6/.5 E6/2 B5/2 G#5/1 E5/1 ";

}  // namespace

Rendered GamePlay1() {
    Band band(90, 4, 32);
    std::vector<std::string> chords;
    // Two passes of 8 + 8 chords give 32, one for each bar of the band.
    for (int i = 0; i < 2; ++i) {
        chords.insert(chords.end(), kChordsA.begin(), kChordsA.end());
        chords.insert(chords.end(), kChordsB.begin(), kChordsB.end());
    }
    const std::string bass = std::string(kBassA) + kBassB + kBassA + kBassB;
    band.Plain().Play({Pad, 0.13f, -0.6f, 1.0}, 0, Held(chords, 4));
    band.Plain().Play({Pad, 0.13f, 0.6f, 1.0}, 0, Held(chords, 4));
    band.Plain().Play({Bass, 0.30f, 0.0f, 0.7}, 0, bass);
    // A steady eighth-note pluck keeps time under the tune.
    band.Plain().Play({Pluck, 0.20f, 0.3f, 0.6, 12, 0.35f}, 0,
                      Arpeggio(chords, {0, 1, 2, 3, 1, 2, 3, 2}, 0.5, 4));
    const Part mallet{Mallet, 0.34f, -0.15f, 0.9, 0, 0.2f};
    // Four sections of 32 beats make 128, the same length as the chords and bass.
    const std::string tune = std::string(kMelodyA1) + kMelodyB1 + kMelodyA2 + kMelodyB2;
    band.Echoed().Play(mallet, 0, tune);
    // Bells double the tune an octave down in the second half.
    band.Echoed().Play({Bell, 0.12f, 0.35f, 0.9, -12, 0.2f}, band.Bar(16),
                       std::string(kMelodyA2) + kMelodyB2);
    return band.Mixdown({{0.75, 0.45, 0.36, 0.9, 1.0, 0.015}, 1.5, 0.3, 0.28});
}

}  // namespace synth::music
