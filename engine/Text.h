#pragma once
// Text on the canvas, laid out in its rectangle. fontSize is in layout units; markup (Markup.h) is
// parsed into runs in the engine, so the backend only draws runs. Text takes no pointer hits unless
// raycastTarget is set.
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/RectNode.h"

namespace engine {

class Text : public RectNode {
public:
    Text() : Text(std::string()) {}
    explicit Text(std::string initial) : text(std::move(initial)) { MarkKind(NodeKind::Text); }

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    float fontSize = 32;
    Color color = Color::Black();
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    // Runs in layout units, parsed again only when text, size, colour or flags changed. The text's
    // alpha multiplies every run's, so fading the text fades its coloured runs too.
    const std::vector<TextRun>& Runs() const;

private:
    std::string text;
    mutable std::vector<TextRun> runs;
    mutable std::string parsedText;
    mutable float parsedSize = -1;
    mutable Color parsedColor;
    mutable bool parsedBold = false, parsedRich = false, parsed = false;
};

}  // namespace engine
