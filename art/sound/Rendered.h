#pragma once

#include <string>

#include "art/sound/AudioBuffer.h"

namespace synth {

// A rendered clip, or why it could not be made (a phrase that did not parse).
struct Rendered {
    AudioBuffer audio;
    std::string error;
};

}  // namespace synth
