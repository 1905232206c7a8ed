#pragma once

#include <cstddef>
#include <vector>

#include "art/sound/AudioBuffer.h"

namespace synth {

inline std::size_t FramesOf(double seconds) { return seconds <= 0.0 ? 0 : std::size_t(seconds * kSampleRate + 0.5); }

// Ramps the last `seconds` down to zero (no note ends on a cut) and the first `in` seconds up.
void FadeEnds(std::vector<float>& s, double in, double out);

// Adds `src` into `dst` from `offset`, growing `dst` if needed.
void AddInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset, float gain);

}  // namespace synth
