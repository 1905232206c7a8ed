/*
 * Converts MIDI note numbers to frequencies and note names to MIDI numbers.
 */
#include "art/sound/Pitch.h"

#include <cmath>

namespace synth {

double MidiToFreq(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::optional<int> NoteToMidi(std::string_view name) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semis = kSteps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') semis += 1, ++at;
    else if (name[at] == 'b') semis -= 1, ++at;
    // Exactly one octave digit must end the name, so "C#" and "C10" give nothing.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    // Bb3 gives 12 * (3 + 1) + 10 = 58.
    return 12 * (name[at] - '0' + 1) + semis;
}

}  // namespace synth
