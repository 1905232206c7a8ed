/*
 * Converts between AudioBuffer and Ogg Vorbis files. Writing encodes the whole clip in memory
 * first, headers and then audio in chunks, and touches the disk only once that has worked. Reading
 * decodes the whole file into interleaved samples. Both report faults as text that starts with the
 * path; an empty string from WriteOgg means success.
 */
#include "art/sound/OggFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace synth {
namespace {

// The encoder's state, released however the encoding ends.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialized; an early return before that leaves the
    // destructor only info and comment to clear.
    bool ready = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Clears in reverse order of setup, with info last because the dsp state refers to it.
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void Append(std::vector<char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Moves every finished packet into pages; `flush` also closes the page in progress.
void Drain(Encoder& e, std::vector<char>& out) {
    ogg_packet packet;
    ogg_page page;
    // Analysis yields a block only when enough samples have gathered, so a call may find none or
    // several. Each block passes through the bitrate manager, which hands back the packets to put
    // in the stream.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page) != 0) Append(out, page);
        }
    }
    while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
}

std::string Encode(const AudioBuffer& audio, const OggSettings& settings, std::vector<char>& out) {
    const int channels = audio.Channels();
    if (channels < 1 || channels > 2) return "unsupported channel count";
    Encoder e;
    // The encoder quietly clamps what lies outside its range; a setting out of range is a mistake.
    const bool inRange = settings.quality >= -0.1f && settings.quality <= 1.0f;
    // The range test comes first, so a bad value, NaN included, never reaches the encoder.
    if (!inRange || vorbis_encode_init_vbr(&e.info, channels, kSampleRate, settings.quality) != 0)
        return "the encoder refuses quality " + std::to_string(settings.quality);
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // The serial marks the pages of this stream; the caller supplies it, so equal input gives
    // equal bytes.
    ogg_stream_init(&e.stream, settings.serial);
    e.ready = true;
    ogg_packet header, comments, books;
    // Vorbis needs these three packets in this order: identification, comments, codebooks.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &books);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &books);
    ogg_page page;
    // The headers end their own page, so a player reads them before any audio.
    while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
    const std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < audio.Frames(); at += kChunk) {
        const std::size_t n = std::min(kChunk, audio.Frames() - at);
        // The library lends one float array per channel, so the interleaved samples are split
        // here, then vorbis_analysis_wrote reports how many frames were filled. A clip of 10000
        // frames goes in as 4096, 4096 and 1808.
        float** buffer = vorbis_analysis_buffer(&e.dsp, int(n));
        for (std::size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = audio.At(at + i, c);
        vorbis_analysis_wrote(&e.dsp, int(n));
        Drain(e, out);
    }
    // Zero frames marks the end, which releases the samples still held back for overlap; the last
    // Drain collects them.
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    Drain(e, out);
    return {};
}

OggRead Fail(const std::string& path, const std::string& fault) {
    OggRead r;
    r.error = path + ": " + fault;
    return r;
}

// Why the headers would not open: a file that starts as Ogg but stops or breaks before its audio
// is damaged, anything else is not an Ogg file at all.
std::string OpenFault(int code, FILE* file) {
    if (code == OV_EVERSION) return "unsupported Vorbis version";
    char start[4] = {};
    // The failed open has already read from the file, so go back to its first bytes. The file must
    // still be open here.
    std::rewind(file);
    const bool ogg = std::fread(start, 1, 4, file) == 4 && std::equal(start, start + 4, "OggS");
    return ogg ? "damaged or truncated Vorbis headers" : "not an Ogg Vorbis file";
}

}  // namespace

std::string WriteOgg(const std::string& path, const AudioBuffer& audio, const OggSettings& settings) {
    std::vector<char> out;
    if (const std::string fault = Encode(audio, settings, out); !fault.empty()) return path + ": " + fault;
    // Written aside and renamed, so a reader never meets half a file.
    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file) return path + ": cannot open for writing";
    file.write(out.data(), long(out.size()));
    file.close();
    std::error_code ec;
    // Checked after close(), which flushes the buffer, so a full disk that shows only then is
    // caught too.
    if (!file) {
        std::filesystem::remove(partial, ec);
        return path + ": write failed";
    }
    // The partial file sits beside its target, so the rename stays within one directory and
    // replaces an older clip.
    std::filesystem::rename(partial, path, ec);
    if (ec) return path + ": " + ec.message();
    return {};
}

OggRead ReadOgg(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Fail(path, "cannot open");
    OggVorbis_File vf;
    if (const int code = ov_open_callbacks(file, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT); code != 0) {
        const std::string fault = OpenFault(code, file);
        // A failed open leaves the file with the caller. After a successful one vf owns it, and
        // ov_clear closes it on each later path.
        std::fclose(file);
        return Fail(path, fault);
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info ? info->channels : 0;
    const int rate = info ? int(info->rate) : 0;
    if (channels < 1 || channels > 2) {
        ov_clear(&vf);
        return Fail(path, "unsupported channel count");
    }
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns frames per channel, at most 4096 and often fewer; 0 is the end of the stream and
        // a negative value a fault.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        // A gap in the data is an error here, not skipped, so a damaged file never passes as a
        // shorter clip.
        if (n < 0) {
            ov_clear(&vf);
            return Fail(path, n == OV_HOLE ? "damaged or missing pages (truncated)" : "damaged audio packets");
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    if (samples.empty()) return Fail(path, "no samples");
    // Samples are interleaved, so 2000 stereo values make 1000 frames.
    AudioBuffer audio(channels, samples.size() / std::size_t(channels));
    audio.Samples() = std::move(samples);
    OggRead r;
    r.audio = std::move(audio);
    r.sampleRate = rate;
    return r;
}

}  // namespace synth
