#include "backends/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace backends {

namespace {

struct Piece {
    const TextTexture* text;
    float x;        // within its line
    int ascent;
    engine::Color color;
    bool space;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    int ascent = 0, height = 0;
};

class Layout {
public:
    Layout(const engine::DrawItem& item, TextCache& cache) : item(item), cache(cache) { lines.emplace_back(); }

    void AddRun(const engine::TextRun& run) {
        int px = std::max(1, static_cast<int>(std::lround(run.size)));
        engine::Color color{run.color.r * item.tint.r, run.color.g * item.tint.g, run.color.b * item.tint.b,
                            run.color.a * item.tint.a};
        std::size_t start = 0;
        while (start <= run.text.size()) {
            std::size_t end = run.text.find_first_of(" \n", start);
            if (end == std::string::npos) end = run.text.size();
            AddWord(run.text.substr(start, end - start), px, run.bold, color);
            if (end == run.text.size()) break;
            if (run.text[end] == '\n') {
                Touch(px, run.bold);
                lines.emplace_back();
            } else {
                AddWord(" ", px, run.bold, color);
            }
            start = end + 1;
        }
    }

    std::vector<PlacedText> Place() const {
        float total = 0;
        for (const Line& l : lines) total += l.height;
        float top = item.center.y - item.size.y / 2;
        if (item.vAlign == engine::VAlign::Middle) top += (item.size.y - total) / 2;
        if (item.vAlign == engine::VAlign::Bottom) top += item.size.y - total;
        std::vector<PlacedText> out;
        for (const Line& l : lines) {
            float left = item.center.x - item.size.x / 2;
            if (item.hAlign == engine::HAlign::Center) left += (item.size.x - l.width) / 2;
            if (item.hAlign == engine::HAlign::Right) left += item.size.x - l.width;
            for (const Piece& p : l.pieces) {
                if (p.text->texture)
                    out.push_back({p.text, std::round(left + p.x), std::round(top + l.ascent - p.ascent), p.color});
            }
            top += l.height;
        }
        return out;
    }

private:
    void Touch(int px, bool bold) {
        Line& line = lines.back();
        line.ascent = std::max(line.ascent, cache.Ascent(px, bold));
        line.height = std::max(line.height, cache.LineHeight(px, bold));
    }

    void AddWord(const std::string& word, int px, bool bold, const engine::Color& color) {
        if (word.empty()) return;
        const TextTexture& t = cache.Get(word, px, bold);
        bool space = word == " ";
        if (item.wrap && !space && lines.back().width > 0 && lines.back().width + t.width > item.size.x) {
            TrimTrailingSpace(lines.back());
            lines.emplace_back();
        }
        Line& line = lines.back();
        if (space && line.pieces.empty() && lines.size() > 1) return;  // no leading space after a wrap
        Touch(px, bold);
        line.pieces.push_back({&t, line.width, cache.Ascent(px, bold), color, space});
        line.width += t.width;
    }

    static void TrimTrailingSpace(Line& line) {
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width = line.pieces.back().x;
            line.pieces.pop_back();
        }
    }

    const engine::DrawItem& item;
    TextCache& cache;
    std::vector<Line> lines;
};

}  // namespace

std::vector<PlacedText> LayOutText(const engine::DrawItem& item, TextCache& cache) {
    Layout layout(item, cache);
    for (const engine::TextRun& run : item.runs) layout.AddRun(run);
    return layout.Place();
}

}  // namespace backends
