/*
 * Writes audio as 16-bit PCM WAV and reads the same form back. WriteWav builds the whole file in
 * memory before touching the disk; ReadWav loads the whole file and walks its chunks until it
 * meets the samples. Faults they detect come back as text that starts with the path.
 */
#include "art/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {
namespace {

// Shifts and masks give little-endian order on any host.
void PutU16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void PutU32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::uint32_t GetU32(const std::vector<unsigned char>& b, std::size_t at) {
    // The top byte is widened first, since 128 or more shifted by 24 does not fit a signed 32-bit
    // int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t GetU16(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

// The caller must make sure that four bytes exist from `at`.
bool TagIs(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, b.begin() + long(at));
}

WavRead Fail(const std::string& path, const std::string& fault) {
    WavRead r;
    r.error = path + ": " + fault;
    return r;
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool found = false;
};

}  // namespace

std::string WriteWav(const std::string& path, const AudioBuffer& audio) {
    const int channels = audio.Channels();
    const auto dataBytes = std::uint32_t(audio.Samples().size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: 1000 stereo frames are 4000 data
    // bytes, so 4036 goes here and the file is 4044 long.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, std::uint16_t(channels));
    PutU32(out, kSampleRate);
    PutU32(out, std::uint32_t(kSampleRate * channels * 2));
    PutU16(out, std::uint16_t(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : audio.Samples()) {
        // Clamping comes first, as louder samples would wrap round in 16 bits. 1.0 becomes 32767,
        // which ReadWav turns into 32767 / 32768, just under 1.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, std::uint16_t(std::int16_t(v)));
    }
    // Written aside and renamed, so a reader never meets half a file.
    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file) return path + ": cannot open for writing";
    file.write(out.data(), long(out.size()));
    // Closing flushes what is still buffered, so the check below also catches a late write error
    // such as a full disk.
    file.close();
    std::error_code ec;
    if (!file) {
        std::filesystem::remove(partial, ec);
        return path + ": write failed";
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) return path + ": " + ec.message();
    return {};
}

WavRead ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(path, "cannot open");
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
    if (b.size() < 12 || !TagIs(b, 0, "RIFF") || !TagIs(b, 8, "WAVE"))
        return Fail(path, "not a RIFF/WAVE file");
    Format fmt;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = GetU32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees that body is within the file, so this subtraction cannot
        // go below zero.
        if (size > b.size() - body) return Fail(path, "chunk runs past the end of the file (truncated)");
        if (TagIs(b, at, "fmt ")) {
            if (size < 16) return Fail(path, "format chunk too short");
            if (GetU16(b, body) != 1) return Fail(path, "not PCM");
            fmt = {GetU16(b, body + 2), int(GetU32(b, body + 4)), GetU16(b, body + 14), true};
        } else if (TagIs(b, at, "data")) {
            // The samples cannot be cut into frames until the format is known.
            if (!fmt.found) return Fail(path, "data chunk before format chunk");
            if (fmt.bits != 16) return Fail(path, "not 16-bit samples");
            if (fmt.channels < 1 || fmt.channels > 2) return Fail(path, "unsupported channel count");
            if (size % (2 * fmt.channels) != 0) return Fail(path, "data size is not whole frames");
            AudioBuffer audio(fmt.channels, size / (2 * fmt.channels));
            for (std::size_t i = 0; i < audio.Samples().size(); ++i)
                audio.Samples()[i] = float(std::int16_t(GetU16(b, body + 2 * i))) / 32768.0f;
            WavRead r;
            r.audio = std::move(audio);
            r.sampleRate = fmt.rate;
            return r;
        }
        // Chunks are padded to an even length that their size does not count: a size of 5 moves on
        // by 6.
        at = body + size + (size & 1);
    }
    return Fail(path, fmt.found ? "no data chunk" : "no format chunk");
}

}  // namespace synth
