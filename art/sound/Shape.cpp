/*
 * Fades the ends of a sample buffer and mixes one buffer into another at an offset.
 */
#include "art/sound/Shape.h"

#include <algorithm>

namespace synth {

void FadeEnds(std::vector<float>& s, double in, double out) {
    const std::size_t nIn = std::min(FramesOf(in), s.size());
    for (std::size_t i = 0; i < nIn; ++i) s[i] *= float(i) / float(nIn);
    const std::size_t nOut = std::min(FramesOf(out), s.size());
    // Counts back from the end, so the very last sample is multiplied by zero; a buffer shorter
    // than the fade is ramped over its whole length.
    for (std::size_t i = 0; i < nOut; ++i) s[s.size() - 1 - i] *= float(i) / float(nOut);
}

void AddInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

}  // namespace synth
