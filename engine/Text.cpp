#include "engine/Text.h"

#include "engine/Markup.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    bool same = parsed && parsedText == text && parsedSize == fontSize && parsedColor == color && parsedBold == bold &&
                parsedRich == richText;
    if (same) return runs;
    if (richText) {
        runs = ParseMarkup(text, fontSize, color, bold);
    } else {
        runs.assign(1, TextRun{text, fontSize, color, bold});
    }
    parsedText = text;
    parsedSize = fontSize;
    parsedColor = color;
    parsedBold = bold;
    parsedRich = richText;
    parsed = true;
    return runs;
}

}  // namespace engine
