#pragma once
// Lays a text item's runs out in its box, the same way on every backend: words placed left to
// right, broken at '\n' and (when the item wraps) before a word that would pass the box's width;
// lines aligned in the box, runs of one line sharing a baseline.
//
// Fonts supplies the measures of a rendered word:
//   const Word& Get(const std::string& word, int pixelSize, bool bold);  // Word has width, height
//   int Ascent(int pixelSize, bool bold);  int LineHeight(int pixelSize, bool bold);
//   static bool Shows(const Word&);        // false for words that draw nothing
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace backends {

template <class Word>
struct PlacedWord {
    const Word* text = nullptr;
    float x = 0, y = 0;  // top-left, screen px
    engine::Color color;
};

template <class Fonts>
class TextFlow {
public:
    using Word = std::remove_cvref_t<decltype(std::declval<Fonts&>().Get(std::string(), 0, false))>;

    TextFlow(const engine::DrawItem& item, Fonts& fonts) : item(item), fonts(fonts) { lines.emplace_back(); }

    void AddRun(const engine::TextRun& run) {
        int px = std::max(1, static_cast<int>(std::lround(run.size)));
        const engine::Color& color = run.color;  // tinted as placed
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

    template <class Out>
    void Place(Out& out) const {
        Place(item, out);
    }

    // The same lines placed in the box of `at` and tinted by it, an item whose runs, width and wrap
    // are those laid out (a text that moved or fades); nothing else of the item the flow was made
    // for is read.
    template <class Out>
    void Place(const engine::DrawItem& at, Out& out) const {
        float total = 0;
        for (const Line& l : lines) total += l.height;
        float top = at.center.y - at.size.y / 2;
        if (at.vAlign == engine::VAlign::Middle) top += (at.size.y - total) / 2;
        if (at.vAlign == engine::VAlign::Bottom) top += at.size.y - total;
        for (const Line& l : lines) {
            float left = at.center.x - at.size.x / 2;
            if (at.hAlign == engine::HAlign::Center) left += (at.size.x - l.width) / 2;
            if (at.hAlign == engine::HAlign::Right) left += at.size.x - l.width;
            for (const Piece& p : l.pieces) {
                if (Fonts::Shows(*p.text))
                    out.push_back({p.text, std::round(left + p.x), std::round(top + l.ascent - p.ascent),
                                   {p.color.r * at.tint.r, p.color.g * at.tint.g, p.color.b * at.tint.b,
                                    p.color.a * at.tint.a}});
            }
            top += l.height;
        }
    }

private:
    struct Piece {
        const Word* text;
        float x;  // within its line
        int ascent;
        engine::Color color;  // the run's
        bool space;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        int ascent = 0, height = 0;
    };

    void Touch(int px, bool bold) {
        Line& line = lines.back();
        line.ascent = std::max(line.ascent, fonts.Ascent(px, bold));
        line.height = std::max(line.height, fonts.LineHeight(px, bold));
    }

    void AddWord(const std::string& word, int px, bool bold, const engine::Color& color) {
        if (word.empty()) return;
        const Word& t = fonts.Get(word, px, bold);
        bool space = word == " ";
        if (item.wrap && !space && lines.back().width > 0 && lines.back().width + t.width > item.size.x) {
            TrimTrailingSpace(lines.back());
            lines.emplace_back();
        }
        Line& line = lines.back();
        if (space && line.pieces.empty() && lines.size() > 1) return;  // no leading space after a wrap
        Touch(px, bold);
        line.pieces.push_back({&t, line.width, fonts.Ascent(px, bold), color, space});
        line.width += t.width;
    }

    static void TrimTrailingSpace(Line& line) {
        while (!line.pieces.empty() && line.pieces.back().space) {
            line.width = line.pieces.back().x;
            line.pieces.pop_back();
        }
    }

    const engine::DrawItem& item;
    Fonts& fonts;
    std::vector<Line> lines;
};

// The words of item, placed.
template <class Fonts, class Out>
void FlowText(const engine::DrawItem& item, Fonts& fonts, Out& out) {
    TextFlow<Fonts> flow(item, fonts);
    for (const engine::TextRun& run : item.runs) flow.AddRun(run);
    flow.Place(out);
}

}  // namespace backends
