#pragma once

#include <optional>
#include <string>

#include "art/sound/AudioBuffer.h"

namespace synth {

// Ogg Vorbis files at 44100 Hz, one or two channels: the form every clip ships in.
struct OggRead {
    std::optional<AudioBuffer> audio;
    int sampleRate = 0;
    std::string error;  // names the file and the fault when `audio` is empty
};

struct OggSettings {
    float quality = 0.4f;  // the encoder's variable-bit-rate quality, -0.1 .. 1
    int serial = 1;        // the stream's number: a fixed one makes the same samples give the same bytes
};

// Returns an empty string on success, else a message naming the file and the fault.
std::string WriteOgg(const std::string& path, const AudioBuffer& audio, const OggSettings& settings);
OggRead ReadOgg(const std::string& path);

}  // namespace synth
