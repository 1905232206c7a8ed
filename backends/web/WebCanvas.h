#pragma once
// The browser backend's drawing: of each new draw list only the rectangles of the items that changed
// (where they were and where they are) are cleared and drawn again, with every item that reaches
// them (backends/common/FrameDamage.h); the page gets a frame as one list of quads (Quad). What the
// page does is behind PageCanvas (page.js in the browser, a recorder in the tests).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backends/common/TextFlow.h"
#include "engine/Backend.h"

namespace backends {

// One quad for the page (page.js reads them as 32-bit words from the module's memory): the
// texture's four corners, each where it lands on the canvas, scissored to a box.
struct Quad {
    int32_t texture = 0;            // > 0 a picture's id, < 0 a word's id negated, 0 a solid colour
    int32_t clip[4] = {};           // x, y, w, h in device pixels
    float source[4] = {0, 0, 1, 1};  // the part of the picture: u0, v0, u1, v1 (0..1, y down)
    float corners[8] = {};          // x, y of the texture's top-left, top-right, bottom-right, bottom-left
    float tint[4] = {1, 1, 1, 1};   // r, g, b, a
};

// The page's side of the drawing.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    // The manifest's picture `id`, to load from Sprites/<name>.webp.
    virtual void PictureName(int id, const std::string& name, int width, int height) = 0;
    // A word shown from now on by its id, rendered height pixels tall (plus the pad); returns its width.
    virtual float Word(int id, const std::string& text, int px, bool bold, int height) = 0;
    virtual float Measure(const std::string& text, int px, bool bold) = 0;
    virtual int Ascent(int px, bool bold) = 0;
    virtual int LineHeight(int px, bool bold) = 0;
    // The words' ids start over.
    virtual void ForgetWords() = 0;
    // Renders a word ahead of its first draw, in the colour it will have.
    virtual void PrepareWord(int id, const engine::Color& color) = 0;
    // A frame: partial when only its regions were drawn again, share the part of the screen they cover.
    virtual void Draw(const Quad* quads, int count, int width, int height, bool partial, double share) = 0;
};

class WebCanvas : public engine::Renderer {
public:
    // Picture sizes come from <resourcesDir>/Sprites/manifest.json; the page loads the pictures.
    WebCanvas(const std::string& resourcesDir, PageCanvas& page);

    // Something drawn may look different though the list is the same: the whole canvas is drawn again.
    void Invalidate() { dirty = true; }
    // A picture finished loading: the items that show it are drawn again.
    void PictureReady(int id) { ready.push_back(id); }
    // Renders ahead the words of a text item not shown yet (a hidden popup's), so that the frame that
    // first shows it only copies them; for the page's idle time.
    void Prepare(const engine::DrawItem& text);
    // How many times the words have started over (their ids and the page's renders gone).
    int WordsStarted() const { return wordsStarted; }
    // Draws the frame on the canvas whole again, as a full redraw would (the page's check of the
    // partial redraws).
    void DrawWhole();

    // engine::Renderer
    void Draw(const engine::DrawList& list) override;
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name) override;

    // A measured word, for the shared text layout; the page knows a word that shows by its id.
    struct Word {
        std::string text;
        float width = 0;
        int height = 0;
        int px = 0;
        bool bold = false;
        int id = 0;
    };
    const Word& Get(const std::string& word, int px, bool bold);
    int Ascent(int px, bool bold);
    int LineHeight(int px, bool bold);
    static bool Shows(const Word& w) { return !w.text.empty() && w.text != " "; }

    // A screen rectangle in device pixels.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };

private:
    struct Picture {
        int id = 0;
        engine::PictureSize size;
    };
    // What a shown item needs to be drawn again: where it can touch, its picture, its placed words.
    struct Laid {
        Box box;
        int picture = 0;  // the id (0: a picture the manifest does not list)
        uint32_t word = 0, words = 0;  // its words in laidWords
    };
    Laid Lay(const engine::DrawItem& item, const Box& screen, std::vector<PlacedWord<Word>>& out);
    void PlaceText(const engine::DrawItem& text, std::vector<PlacedWord<Word>>& out);
    void DrawRegions(const engine::DrawList& list, bool whole, const std::vector<Laid>& items,
                     const std::vector<PlacedWord<Word>>& itemWords);
    void AddQuads(const engine::DrawItem& item, const Laid& laid, const std::vector<PlacedWord<Word>>& itemWords,
                  const Box& clip);
    void AddRect(int texture, const Box& clip, engine::Vec2 center, float angle, float x0, float y0, float x1,
                 float y1, const engine::Color& tint);
    void DamagePictures(const engine::DrawList& list);
    void KeepChanged(const engine::DrawList& list, std::size_t firstChanged);
    void ForgetWords();

    PageCanvas& page;
    std::map<std::string, Picture> pictures;
    std::map<std::tuple<std::string, int, bool>, Word> words;
    int nextWordId = 1;
    int wordsStarted = 0;
    std::map<std::pair<int, bool>, std::pair<int, int>> metrics;  // ascent, line height
    // The list on the canvas. Of a frame drawn in part only the changed items are copied, so the
    // fields SameItem leaves aside (node, world) may be those of an earlier frame: never read.
    engine::DrawList shown;
    uint64_t shownRevision = 0;  // the revision of the list shown looks as (0: none known)
    std::vector<Laid> laid, nextLaid;  // of shown's items, of the list being drawn
    std::vector<char> laidYet;
    std::vector<PlacedWord<Word>> laidWords, nextLaidWords;
    std::vector<Quad> quads;
    std::vector<Box> regions;
    std::vector<int> ready;  // pictures loaded since the last frame
    std::vector<PlacedWord<Word>> placed;
    // The lines of the texts laid out last, by what their lines depend on: a text that moves, fades
    // or shows again is only placed (its words point into `words`: gone when they start over).
    struct Flow {
        std::vector<engine::TextRun> runs;
        float width = 0;
        bool wrap = false;
        std::unique_ptr<TextFlow<WebCanvas>> lines;
    };
    // Those of a screen's few animated texts and more than a popup shows; the last one is the
    // check's, which lays every text out afresh.
    std::array<Flow, 33> flows;
    std::size_t nextFlow = 0;  // the one a new text's lines replace
    bool layAfresh = false;    // the check's whole redraw lays every text out again
    bool dirty = true;
};

}  // namespace backends
