// Ogg Vorbis decoded in the page, for browsers whose own audio decoder does not read it (older
// Safari): the page calls this when decodeAudioData refuses a clip.
#include <emscripten.h>

#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>

extern "C" {

// Returns interleaved 16-bit samples (free them with free()) and sets channels, rate and frames;
// null when data is not a Vorbis stream.
EMSCRIPTEN_KEEPALIVE short* fl_decode_vorbis(const unsigned char* data, int size, int* channels, int* rate,
                                             int* frames) {
    short* samples = nullptr;
    const int n = stb_vorbis_decode_memory(data, size, channels, rate, &samples);
    if (n < 0) return nullptr;
    *frames = n;
    return samples;
}

}  // extern "C"
