#include "engine/Text.h"

#include <algorithm>

#include "engine/Markup.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    bool same = parsed && parsedText == text && parsedSize == fontSize && parsedColor == color && parsedBold == bold &&
                parsedRich == richText;
    if (same) return runs;
    runs = RunsOf(text);
    parsedText = text;
    parsedSize = fontSize;
    parsedColor = color;
    parsedBold = bold;
    parsedRich = richText;
    parsed = true;
    return runs;
}

std::vector<TextRun> Text::RunsOf(const std::string& other) const {
    // Markup colours are opaque; the text's own alpha (a fade) applies to every run.
    const Color opaque{color.r, color.g, color.b, 1};
    std::vector<TextRun> out =
        richText ? ParseMarkup(other, fontSize, opaque, bold) : std::vector<TextRun>{TextRun{other, fontSize, opaque, bold}};
    for (TextRun& run : out) run.color.a *= color.a;
    return out;
}

void Text::ForeseeCount(int from, int to) {
    const int last = from + static_cast<int>(std::min<int64_t>(static_cast<int64_t>(to) - from, kForeseenKept));
    for (int n = from + 1; n <= last; ++n) Foresee(std::to_string(n));
}

void Text::Foresee(std::string later, bool soonAfter) {
    if (later.empty()) return;
    const auto at = std::find(foreseen.begin(), foreseen.end(), later);
    if (at != foreseen.end()) {
        if (soonAfter) soon[static_cast<std::size_t>(at - foreseen.begin())] = true;
        return;
    }
    if (foreseen.size() == kForeseenKept) {
        foreseen.erase(foreseen.begin());
        soon.erase(soon.begin());
    }
    foreseen.push_back(std::move(later));
    soon.push_back(soonAfter);
    ++foresights;
}

}  // namespace engine
