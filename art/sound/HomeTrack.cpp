/*
 * Writes a 24-bar loop in 4/4 as note strings and plays them through a Band. Pads, bass and bell
 * run from the first bar, and plucked arpeggios join at the second of three eight-bar sections.
 * Chords count bars while bass and melody count beats, so all must add up to the same 96 beats.
 */
#include "art/sound/Band.h"
#include "art/sound/Music.h"

namespace synth::music {
namespace {

// One chord a bar, pad voicings around middle C.
const std::vector<std::string> kChords = {
    // A: home, settling
    "D4+F#4+A4+C#5", "B3+D4+F#4+A4", "G3+B3+D4+F#4", "A3+D4+E4+A4",
    "D4+F#4+A4+C#5", "F#3+A3+C#4+E4", "G3+B3+D4+F#4", "A3+C#4+E4+A4",
    // B: lifting away
    "G3+B3+D4+E4", "F#3+A3+C#4+E4", "G3+B3+D4+F#4", "F#3+A3+C#4+D4",
    "G3+B3+D4+E4", "G3+B3+D4+F#4", "A3+D4+E4+A4", "A3+C#4+E4+A4",
    // A': home again, turning back to the start
    "D4+F#4+A4+C#5", "B3+D4+F#4+A4", "G3+B3+D4+F#4", "A3+C#4+E4+A4",
    "G3+B3+D4+F#4", "A3+C#4+E4+A4", "B3+D4+F#4+A4", "A3+D4+E4+A4",
};

// Each row is eight bars, 32 beats. The closing A1 lies under a suspended A chord that resolves to
// the opening D when the track loops.
const char* kBass =
    "D2/4 B1/4 G1/4 A1/4 D2/4 F#2/4 G1/4 A1/2 E2/2 "
    "E2/4 F#2/4 G2/4 F#2/4 E2/4 G2/4 A1/4 A1/2 C#2/2 "
    "D2/4 B1/4 G1/4 A1/4 G1/4 A1/4 B1/4 A1/4";

// Each row is four bars, 16 beats, rests included; a changed length shifts everything after it
// against the chords.
const char* kMelody =
    "F#5/1.5 E5/.5 D5/1 A4/1 B4/1.5 C#5/.5 D5/1 F#5/1 G5/2 F#5/1 D5/1 E5/3 r/1 "
    "F#5/1.5 A5/.5 F#5/1 E5/1 C#5/1.5 D5/.5 E5/2 D5/1 B4/1 D5/1 G5/1 A5/2 r/2 "
    "B5/1 A5/.5 G5/.5 E5/2 C#5/1 E5/1 A5/2 B5/1.5 A5/.5 F#5/1 D5/1 A5/3 r/1 "
    "G5/1 F#5/.5 E5/.5 B4/2 D5/1 F#5/1 B5/2 A5/2 D5/2 C#5/2 E5/2 "
    "A5/1.5 F#5/.5 D5/1 E5/1 F#5/1.5 E5/.5 D5/1 B4/1 D5/2 G5/1 F#5/1 E5/3 r/1 "
    "B4/1 D5/1 G5/1 F#5/1 E5/2 C#5/2 D5/1.5 F#5/.5 B4/2 A4/3 r/1";

}  // namespace

Rendered Home() {
    Band band(80, 4, 24);
    const Part padL{Pad, 0.16f, -0.55f, 1.0}, padR{Pad, 0.16f, 0.55f, 1.0};
    band.Plain().Play(padL, 0, Held(kChords, 4));
    band.Plain().Play(padR, 0, Held(kChords, 4));
    band.Plain().Play({Bass, 0.32f, 0.0f, 0.95}, 0, kBass);
    band.Echoed().Play({Bell, 0.30f, 0.1f, 0.9, 0, 0.15f}, 0, kMelody);
    // Slow high pluck arpeggios from the second section on.
    const std::vector<std::string> lateChords(kChords.begin() + 8, kChords.end());
    // Bar 8 matches the eight chords dropped from lateChords, so change both together. Eight steps
    // of 0.5 beat fill a bar, and index 3 needs four notes in each chord.
    band.Echoed().Play({Pluck, 0.22f, -0.35f, 0.8, 12, 0.3f}, band.Bar(8),
                       Arpeggio(lateChords, {0, 2, 1, 3, 2, 1, 3, 2}, 0.5, 4));
    return band.Mixdown({{0.82, 0.4, 0.42, 0.9, 1.0, 0.02}, 0.75, 0.35, 0.32});
}

}  // namespace synth::music
