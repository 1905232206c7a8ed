#include "backends/sdl/TextLayout.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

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

bool SameLayout(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.runs == b.runs && a.center == b.center && a.size == b.size && a.hAlign == b.hAlign &&
           a.vAlign == b.vAlign && a.wrap == b.wrap && a.tint == b.tint;
}

std::size_t LayoutHash(const engine::DrawItem& item) {
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    auto bits = [&mix](float f) { mix(std::bit_cast<std::uint32_t>(f)); };
    for (const engine::TextRun& run : item.runs) {
        mix(std::hash<std::string_view>{}(run.text));
        bits(run.size);
        bits(run.color.r), bits(run.color.g), bits(run.color.b), bits(run.color.a);
        mix(run.bold);
    }
    bits(item.center.x), bits(item.center.y), bits(item.size.x), bits(item.size.y);
    bits(item.tint.r), bits(item.tint.g), bits(item.tint.b), bits(item.tint.a);
    mix(static_cast<std::size_t>(item.hAlign) << 4 | static_cast<std::size_t>(item.vAlign) << 1 | item.wrap);
    return h;
}

}  // namespace

const std::vector<PlacedText>& TextLayouts::Get(const engine::DrawItem& item) {
    const std::size_t hash = LayoutHash(item);
    for (auto [it, end] = entries.equal_range(hash); it != end; ++it) {
        if (!SameLayout(it->second.item, item)) continue;
        it->second.lastUsed = frame;
        for (const PlacedText& p : it->second.placed) cache.Touch(*p.text);
        return it->second.placed;
    }
    Entry& entry = entries.emplace(hash, Entry{})->second;
    entry.item.kind = engine::DrawItem::Kind::Text;
    entry.item.runs = item.runs;
    entry.item.center = item.center;
    entry.item.size = item.size;
    entry.item.hAlign = item.hAlign;
    entry.item.vAlign = item.vAlign;
    entry.item.wrap = item.wrap;
    entry.item.tint = item.tint;
    entry.lastUsed = frame;
    CacheFonts fonts{cache};
    FlowText(item, fonts, entry.placed);
    return entry.placed;
}

void TextLayouts::EndFrame() {
    ++frame;
    std::erase_if(entries, [this](const auto& e) { return frame - e.second.lastUsed > kKeepFrames; });
}

}  // namespace backends
