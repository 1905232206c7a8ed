/*
 * Splits marked-up text into runs of equal size, colour and weight. The scanner collects plain
 * characters and, at each possible tag, tries it on a copy of the style stack; if the tag is
 * accepted, the collected text is written out in the old style before the new stack takes over. A
 * refused tag stays in the text. The colour parser serves both the colour tag and outside callers.
 */
#include "engine/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/NumberText.h"

namespace engine {

namespace {

struct Named {
    const char* name;
    unsigned rgb;
};

const Named kColors[] = {
    {"black", 0x000000}, {"white", 0xffffff}, {"red", 0xff0000}, {"green", 0x008000}, {"blue", 0x0000ff},
    {"yellow", 0xffeb04}, {"cyan", 0x00ffff}, {"aqua", 0x00ffff}, {"magenta", 0xff00ff}, {"fuchsia", 0xff00ff},
    {"grey", 0x808080}, {"gray", 0x808080}, {"orange", 0xffa500}, {"purple", 0x800080}, {"brown", 0xa52a2a},
    {"lime", 0x00ff00}, {"navy", 0x000080}, {"maroon", 0x800000}, {"olive", 0x808000}, {"teal", 0x008080},
    {"silver", 0xc0c0c0}, {"darkblue", 0x0000a0}, {"lightblue", 0xadd8e6},
};

// Conversion stops at the first character that is not a hex digit, so the end pointer is checked
// too: "12g4" is refused rather than read as 0x12.
bool Hex(std::string_view s, unsigned& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

struct Style {
    float size;
    Color color;
    bool bold;
};

// Applies tag (the text between < and >) to the style stack; false if it is not a tag we know.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack, std::vector<char>& kinds) {
    // Only the innermost open tag can be closed; in "<b><size=20>x</b>" the closing tag stays as
    // text. The kinds list is one shorter than the style stack, so the base style is never popped.
    auto pop = [&](char kind) {
        if (kinds.empty() || kinds.back() != kind) return false;
        kinds.pop_back();
        stack.pop_back();
        return true;
    };
    if (tag == "/size") return pop('s');
    if (tag == "/color") return pop('c');
    if (tag == "/b") return pop('b');
    // Starting from the enclosing style lets a nested tag change one property and keep the others.
    Style next = stack.back();
    char kind = 0;
    if (tag == "b") {
        next.bold = true;
        kind = 'b';
    } else if (tag.substr(0, 5) == "size=") {
        float v = 0;
        std::string_view num = tag.substr(5);
        if (!ParseFloat(num, v) || v <= 0) return false;
        next.size = v;
        kind = 's';
    } else if (tag.substr(0, 6) == "color=") {
        std::string_view value = tag.substr(6);
        // One matching pair of quotes around the value is dropped, so color="red" and color=red
        // mean the same.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        Color c;
        if (ParseColor(value, c)) next.color = c;  // an unknown name keeps the enclosing colour
        // The tag is pushed even when its colour is unknown, so that its closing tag finds a
        // partner and is not shown as text.
        kind = 'c';
    } else {
        return false;
    }
    stack.push_back(next);
    kinds.push_back(kind);
    return true;
}

}  // namespace

bool ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        unsigned v = 0;
        if ((hex.size() != 6 && hex.size() != 8) || !Hex(hex, v)) return false;
        if (hex.size() == 6) {
            out = Color::FromRgb(v);
        } else {
            // The last two of eight digits are the alpha: "#ff000080" gives the colour 0xff0000
            // and an alpha of 128/255, about 0.5.
            out = Color::FromRgb(v >> 8);
            out.a = (v & 0xff) / 255.0f;
        }
        return true;
    }
    std::string lower(text);
    // Names match in either letter case. The character goes through unsigned char because tolower
    // is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const Named& n : kColors)
        if (lower == n.name) {
            out = Color::FromRgb(n.rgb);
            return true;
        }
    return false;
}

std::vector<TextRun> ParseMarkup(std::string_view text, float baseSize, Color baseColor, bool baseBold) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{{baseSize, baseColor, baseBold}};
    std::vector<char> kinds;
    std::string current;
    // Takes its style from the top of the stack, so it must run before the stack is replaced. Text
    // in the same style as the last run is joined to it: "a<b></b>b" gives the single run "ab"
    // when the base is not bold.
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        if (!runs.empty() && runs.back().size == s.size && runs.back().color == s.color && runs.back().bold == s.bold)
            runs.back().text += current;
        else
            runs.push_back({current, s.size, s.color, s.bold});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            std::vector<Style> nextStack = stack;
            std::vector<char> nextKinds = kinds;
            if (ApplyTag(text.substr(i + 1, close - i - 1), nextStack, nextKinds)) {
                flush();
                stack = std::move(nextStack);
                kinds = std::move(nextKinds);
                i = close + 1;
                continue;
            }
        }
        // After a refused tag only the "<" is taken as text and scanning resumes right behind it,
        // so in "<<b>x" the second "<" still opens a bold tag.
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
