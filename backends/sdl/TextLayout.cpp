#include "backends/sdl/TextLayout.h"

#include "backends/common/TextFlow.h"

namespace backends {

namespace {

// The text cache seen as the fonts of the shared layout.
struct CacheFonts {
    TextCache& cache;
    const TextTexture& Get(const std::string& word, int px, bool bold) { return cache.Get(word, px, bold); }
    int Ascent(int px, bool bold) { return cache.Ascent(px, bold); }
    int LineHeight(int px, bool bold) { return cache.LineHeight(px, bold); }
    static bool Shows(const TextTexture& t) { return t.texture != nullptr; }
};

}  // namespace

std::vector<PlacedText> LayOutText(const engine::DrawItem& item, TextCache& cache) {
    CacheFonts fonts{cache};
    std::vector<PlacedText> out;
    FlowText(item, fonts, out);
    return out;
}

}  // namespace backends
