#pragma once
// Lays a text item's runs out in its box with the shared layout (backends/common/TextFlow.h),
// measured by the window's text cache. A layout is kept while it is used: a frame that measures or
// draws a text item laid out as in a recent frame (the same runs, box, alignment, wrapping and tint)
// reuses the placed words instead of laying the text out again.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "backends/common/TextFlow.h"
#include "backends/sdl/TextCache.h"
#include "engine/DrawList.h"

namespace backends {

using PlacedText = PlacedWord<TextTexture>;

class TextLayouts {
public:
    // Layouts unused for this many frames are dropped (well before the text cache drops a word).
    static constexpr long kKeepFrames = 30;

    explicit TextLayouts(TextCache& cache) : cache(cache) {}

    // The item's words, placed on screen; valid until the next EndFrame.
    const std::vector<PlacedText>& Get(const engine::DrawItem& item);
    // Called once per frame, after drawing.
    void EndFrame();
    std::size_t Size() const { return entries.size(); }

private:
    struct Entry {
        engine::DrawItem item;  // what the layout depends on (runs, box, alignment, wrapping, tint)
        std::vector<PlacedText> placed;
        long lastUsed = 0;
    };

    TextCache& cache;
    std::unordered_multimap<std::size_t, Entry> entries;  // by the hash of what the layout depends on
    long frame = 0;
};

}  // namespace backends
