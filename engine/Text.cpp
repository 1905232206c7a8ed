#include "engine/Text.h"

#include "engine/Markup.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    bool same = parsed && parsedText == text && parsedSize == fontSize && parsedColor == color && parsedBold == bold &&
                parsedRich == richText;
    if (same) return runs;
    // Markup colours are opaque; the text's own alpha (a fade) applies to every run.
    Color opaque{color.r, color.g, color.b, 1};
    if (richText) {
        runs = ParseMarkup(text, fontSize, opaque, bold);
    } else {
        runs.assign(1, TextRun{text, fontSize, opaque, bold});
    }
    for (TextRun& run : runs) run.color.a *= color.a;
    parsedText = text;
    parsedSize = fontSize;
    parsedColor = color;
    parsedBold = bold;
    parsedRich = richText;
    parsed = true;
    return runs;
}

}  // namespace engine
