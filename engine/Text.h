#pragma once
// Text on the canvas, laid out in its rectangle. fontSize is in layout units; markup (Markup.h) is
// parsed into runs in the engine, so the backend only draws runs. Text takes no pointer hits unless
// raycastTarget is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/RectNode.h"

namespace engine {

class Text : public RectNode {
    struct Fields {
        float fontSize = 32;
        Color color = Color::Black();
        bool bold = false;
        bool richText = true;
        bool wrap = true;
        HAlign hAlign = HAlign::Center;
        VAlign vAlign = VAlign::Middle;
    } textFields;

public:
    Text() : Text(std::string()) {}
    explicit Text(std::string initial) : text(std::move(initial)) { MarkKind(NodeKind::Text); }

    const std::string& GetText() const { return text; }
    void SetText(std::string t);
    // Read as members, set through the setters (which tell the draw list).
    const float& fontSize = textFields.fontSize;
    const Color& color = textFields.color;
    const bool& bold = textFields.bold;
    const bool& richText = textFields.richText;
    const bool& wrap = textFields.wrap;
    const HAlign& hAlign = textFields.hAlign;
    const VAlign& vAlign = textFields.vAlign;
    void SetFontSize(float s);
    void SetColor(Color c);
    void SetAlpha(float a) { SetColor({textFields.color.r, textFields.color.g, textFields.color.b, a}); }
    void SetBold(bool b);
    void SetRichText(bool rich);
    void SetWrap(bool w);
    void SetHAlign(HAlign a);
    void SetVAlign(VAlign a);

    // Runs in layout units, parsed again only after the text, size, colour or flags changed. The
    // text's alpha multiplies every run's, so fading the text fades its coloured runs too.
    const std::vector<TextRun>& Runs() const;
    // Writes Runs() into to with their sizes scaled, changing only what differs; true when something did.
    bool CopyRuns(std::vector<TextRun>& to, float scale) const;
    // Another text's runs in this one's style, as Runs() parses its own.
    std::vector<TextRun> RunsOf(const std::string& other) const;

    // Texts this one will show later (a caption's next steps, the next level's title): the backend
    // may render their words ahead, while nothing is drawn, so the frame that shows them only copies
    // them. soon: shown within moments of the screen opening, maybe before the page is ever idle (a
    // caption stepping at start-up), so rendered with the screen. Each text is kept once, the last
    // kForeseenKept of them.
    void Foresee(std::string later, bool soon = false);
    const std::vector<std::string>& Foreseen() const { return foreseen; }
    bool ForeseenSoon(std::size_t i) const { return i < soon.size() && soon[i]; }
    static constexpr std::size_t kForeseenKept = 64;
    // A counter about to count from one number to another foresees its steps (the first kept).
    void ForeseeCount(int from, int to);
    // Counts the texts foreseen so far by every text: when it moves, there is more to render ahead.
    static uint64_t Foresights() { return foresights; }

private:
    std::string text;
    std::vector<std::string> foreseen;
    std::vector<bool> soon;
    static inline uint64_t foresights = 0;
    mutable std::vector<TextRun> runs;
    mutable bool parsed = false;
};

}  // namespace engine
