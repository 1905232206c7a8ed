/*
 * Holds a text's style, the styled runs made from it, and a list of texts expected later. Setters
 * that affect the runs clear a flag, and Runs parses again when next asked. CopyRuns brings a
 * caller's scaled copy up to date from those runs. The foreseen texts and their soon flags sit in
 * two parallel vectors.
 */
#include "engine/Text.h"

#include <algorithm>

#include "engine/Markup.h"

namespace engine {

// What the runs are parsed from: a change parses them again when next asked for.
void Text::SetText(std::string t) { parsed = !SetLook(text, std::move(t)) && parsed; }
// SetLook stands first so that it runs even when parsed is already false; a call that changes
// nothing leaves parsed as it was.
void Text::SetFontSize(float s) { parsed = !SetLook(textFields.fontSize, s) && parsed; }
void Text::SetColor(Color c) { parsed = !SetLook(textFields.color, c) && parsed; }
void Text::SetBold(bool b) { parsed = !SetLook(textFields.bold, b) && parsed; }
void Text::SetRichText(bool rich) { parsed = !SetLook(textFields.richText, rich) && parsed; }
// Wrapping and alignment play no part in RunsOf, so the parsed runs stay valid.
void Text::SetWrap(bool w) { SetLook(textFields.wrap, w); }
void Text::SetHAlign(HAlign a) { SetLook(textFields.hAlign, a); }
void Text::SetVAlign(VAlign a) { SetLook(textFields.vAlign, a); }

const std::vector<TextRun>& Text::Runs() const {
    if (parsed) return runs;
    runs = RunsOf(text);
    parsed = true;
    return runs;
}

bool Text::CopyRuns(std::vector<TextRun>& to, float scale) const {
    const std::vector<TextRun>& from = Runs();
    bool changed = to.size() != from.size();
    if (changed) to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        TextRun& t = to[i];
        const TextRun& f = from[i];
        // Compared after scaling, so a new scale alone counts as a change: size 32 at scale 2 is
        // checked against 64.
        const float size = f.size * scale;
        if (t.text != f.text || t.size != size || t.color != f.color || t.bold != f.bold) {
            t.text = f.text;  // into the storage it had
            t.size = size;
            t.color = f.color;
            t.bold = f.bold;
            changed = true;
        }
    }
    return changed;
}

std::vector<TextRun> Text::RunsOf(const std::string& other) const {
    // Markup colours are opaque; the text's own alpha (a fade) applies to every run.
    const Color opaque{color.r, color.g, color.b, 1};
    std::vector<TextRun> out =
        richText ? ParseMarkup(other, fontSize, opaque, bold) : std::vector<TextRun>{TextRun{other, fontSize, opaque, bold}};
    // Alpha comes in only here. At alpha 0.5 a plain run gets 1 * 0.5; had the base colour carried
    // the alpha as well, it would end at 0.25.
    for (TextRun& run : out) run.color.a *= color.a;
    return out;
}

void Text::ForeseeCount(int from, int to) {
    // The difference is taken in 64 bits and capped before it is added. From 0 to 1000 this gives
    // 1 to 64; from 10 to 7 last is 7 and nothing is foreseen.
    const int last = from + static_cast<int>(std::min<int64_t>(static_cast<int64_t>(to) - from, kForeseenKept));
    for (int n = from + 1; n <= last; ++n) Foresee(std::to_string(n));
}

void Text::Foresee(std::string later, bool soonAfter) {
    if (later.empty()) return;
    const auto at = std::find(foreseen.begin(), foreseen.end(), later);
    if (at != foreseen.end()) {
        // A repeat can raise the soon flag but not lower it, and keeps its old place in the list.
        if (soonAfter) soon[static_cast<std::size_t>(at - foreseen.begin())] = true;
        return;
    }
    // When full, the oldest text makes room, and its flag goes with it to keep the indexes
    // matched.
    if (foreseen.size() == kForeseenKept) {
        foreseen.erase(foreseen.begin());
        soon.erase(soon.begin());
    }
    foreseen.push_back(std::move(later));
    soon.push_back(soonAfter);
    ++foresights;
}

}  // namespace engine
