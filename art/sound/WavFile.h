#pragma once

#include <optional>
#include <string>

#include "art/sound/AudioBuffer.h"

namespace synth {

// 16-bit PCM RIFF/WAVE files at 44100 Hz, the only format the game ships.
struct WavRead {
    std::optional<AudioBuffer> audio;
    int sampleRate = 0;
    std::string error;  // names the file and the fault when `audio` is empty
};

// Returns an empty string on success, else a message naming the file and the fault.
std::string WriteWav(const std::string& path, const AudioBuffer& audio);
WavRead ReadWav(const std::string& path);

}  // namespace synth
