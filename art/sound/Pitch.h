#pragma once

#include <optional>
#include <string_view>

namespace synth {

double MidiToFreq(double midi);
// "C4" = 60, "F#5" = 78, "Bb3" = 58; nothing for a text that is not a note name.
std::optional<int> NoteToMidi(std::string_view name);

}  // namespace synth
