#pragma once

#include <cstddef>
#include <string>

#include "art/sound/AudioBuffer.h"

// Measures on decoded clips shared by the suites.
namespace soundcheck {

// The largest-step percentile of |x[i+1] - x[i]| over one channel.
double StepPercentile(const synth::AudioBuffer& audio, int channel, double percentile);

// Why the end of `audio` does not run smoothly into its start, or empty when it does: the jump
// over the seam must be no bigger than the track's ordinary sample steps (99th percentile), and the
// loudness of the 20 ms across it must lie within 3 dB of the 100 ms before and after.
std::string SeamFault(const synth::AudioBuffer& audio);

}  // namespace soundcheck
