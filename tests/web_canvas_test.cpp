#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "backends/web/WebCanvas.h"

using backends::Quad;
using backends::WebCanvas;
using engine::DrawItem;

namespace {

// The page as the tests see it: a font whose every glyph is px / 2 wide, and the frames handed over.
struct Page : backends::PageCanvas {
    std::vector<std::vector<Quad>> frames;
    std::vector<bool> partial;
    std::vector<std::string> pictures;
    int forgotten = 0;

    void PictureName(int, const std::string& name, int, int) override { pictures.push_back(name); }
    float Word(int, const std::string& text, int px, bool, int) override { return Measure(text, px, false); }
    float Measure(const std::string& text, int px, bool) override { return static_cast<float>(text.size() * px / 2); }
    int Ascent(int px, bool) override { return px; }
    int LineHeight(int px, bool) override { return px + px / 4; }
    void ForgetWords() override { ++forgotten; }
    void PrepareWord(int, const engine::Color&) override {}
    void Draw(const Quad* quads, int count, int, int, bool inPart, double) override {
        frames.emplace_back(quads, quads + count);
        partial.push_back(inPart);
    }
};

const std::string kResources = std::string(FL_TEST_DATA_DIR) + "/web";

DrawItem Picture(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
    DrawItem item;
    item.picture = name;
    item.center = center;
    item.size = size;
    return item;
}

DrawItem Text(const std::string& text, engine::Vec2 center) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.runs = {{text, 20, engine::Color::White(), false}};
    item.center = center;
    item.size = {200, 40};
    return item;
}

engine::DrawList List(std::vector<DrawItem> items) {
    engine::DrawList list;
    list.screenWidth = 400;
    list.screenHeight = 300;
    list.items = std::move(items);
    return list;
}

std::array<float, 8> Corners(const Quad& q) {
    std::array<float, 8> c{};
    std::copy(std::begin(q.corners), std::end(q.corners), c.begin());
    return c;
}

// What a quad draws, its scissor aside.
bool SameDrawing(const Quad& a, const Quad& b) {
    return a.texture == b.texture && Corners(a) == Corners(b) && std::equal(a.source, a.source + 4, b.source) &&
           std::equal(a.tint, a.tint + 4, b.tint);
}

// The same quad, scissor too, but for a word's id (two canvases number their words apart).
bool SameQuad(const Quad& a, const Quad& b) {
    Quad x = a, y = b;
    if (x.texture < 0 && y.texture < 0) x.texture = y.texture;
    return SameDrawing(x, y) && std::equal(x.clip, x.clip + 4, y.clip);
}

struct Turn {
    float angle;
    bool flipX, flipY;
    std::array<float, 8> corners;  // where the texture's top-left, top-right, bottom-right, bottom-left land
};

TEST(WebCanvas, LandsAPicturesCornersWhereItsTurnAndFlipsPutThem) {
    const Turn turns[] = {
        {0, false, false, {80, 40, 120, 40, 120, 60, 80, 60}},
        {0, true, false, {120, 40, 80, 40, 80, 60, 120, 60}},
        {0, false, true, {80, 60, 120, 60, 120, 40, 80, 40}},
        {90, false, false, {110, 30, 110, 70, 90, 70, 90, 30}},  // clockwise: its top edge on the right
    };
    for (const Turn& t : turns) {
        Page page;
        WebCanvas canvas(kResources, page);
        DrawItem item = Picture("tile", {100, 50}, {40, 20});
        item.angle = t.angle, item.flipX = t.flipX, item.flipY = t.flipY;
        item.source = {0.25f, 0, 0.5f, 1};
        item.clipped = true;
        item.clip = {90.5f, 0, 100, 300};
        canvas.Draw(List({item}));
        ASSERT_EQ(page.frames.size(), 1u);
        const std::vector<Quad>& quads = page.frames[0];
        ASSERT_EQ(quads.size(), 2u) << "the screen cleared, then the picture";
        EXPECT_EQ(quads[0].texture, 0);
        EXPECT_EQ(quads[0].clip[2], 400);
        const Quad& q = quads[1];
        EXPECT_EQ(q.texture, 1) << "the manifest's first picture";
        for (int k = 0; k < 8; ++k) EXPECT_NEAR(q.corners[k], t.corners[k], 1e-4) << "angle " << t.angle << " corner " << k / 2;
        EXPECT_EQ(std::vector<float>(q.source, q.source + 4), (std::vector<float>{0.25f, 0, 0.75f, 1}));
        EXPECT_EQ(std::vector<int>(q.clip, q.clip + 4), (std::vector<int>{90, 0, 100, 300})) << "the clip in whole pixels";
    }
}

TEST(WebCanvas, DrawsAPictureTheManifestLacksAsAnOutlinedBox) {
    Page page;
    WebCanvas canvas(kResources, page);
    EXPECT_EQ(page.pictures, (std::vector<std::string>{"tile", "sky"}));
    EXPECT_FALSE(canvas.MeasurePicture("nowhere"));
    EXPECT_EQ(canvas.MeasurePicture("sky")->height, 160);
    DrawItem item = Picture("nowhere", {100, 100}, {50, 30});
    item.tint.a = 0.5f;
    canvas.Draw(List({item}));
    const std::vector<Quad>& quads = page.frames.at(0);
    ASSERT_EQ(quads.size(), 6u) << "the clearing, the fill and four edges";
    for (std::size_t i = 1; i < quads.size(); ++i) EXPECT_EQ(quads[i].texture, 0);
    EXPECT_FLOAT_EQ(quads[1].tint[3], 0.3f);
    EXPECT_FLOAT_EQ(quads[2].tint[3], 0.5f);
    EXPECT_FLOAT_EQ(quads[2].corners[1], 100 - 15 - 1.5f) << "an edge 3 px wide for a box 30 px tall, on its border";
}

// Each new list changes something: moved, put in front of a text (the list grows), a text changed,
// removed (it shrinks). Only what changed is drawn again, what the unchanged items kept from the
// frame before draws them as laying them out afresh would, and the list the canvas keeps of a frame
// drawn in part draws whole as the same list drawn by a canvas of its own.
TEST(WebCanvas, DrawsAgainOnlyWhatChangedWithWhatTheRestKept) {
    Page page;
    WebCanvas canvas(kResources, page);
    const DrawItem sky = Picture("sky", {200, 150}, {400, 300});
    const DrawItem title = Text("Level one", {200, 30});
    const DrawItem hint = Text("swipe a block", {200, 250});
    const DrawItem cover = Picture("tile", {200, 250}, {60, 30});
    const std::vector<engine::DrawList> lists = {
        List({sky, title, Picture("tile", {100, 150}, {64, 32}), hint}),
        List({sky, title, Picture("tile", {160, 150}, {64, 32}), hint}),
        List({cover, sky, title, Picture("tile", {160, 150}, {64, 32}), hint}),
        List({cover, sky, Text("Level two", {200, 30}), Picture("tile", {160, 150}, {64, 32}), hint}),
        List({cover, sky, Text("Level two", {200, 30}), hint}),
    };
    for (std::size_t n = 0; n < lists.size(); ++n) {
        canvas.Draw(lists[n]);
        ASSERT_EQ(page.frames.size(), 2 * n + 1);
        const std::vector<Quad> drawn = page.frames.back();
        EXPECT_EQ(page.partial.back(), n > 0) << "list " << n;
        canvas.DrawWhole();
        const std::vector<Quad>& whole = page.frames.back();
        Page freshPage;
        WebCanvas fresh(kResources, freshPage);
        fresh.Draw(lists[n]);
        const std::vector<Quad>& expected = freshPage.frames.at(0);
        EXPECT_TRUE(std::equal(whole.begin(), whole.end(), expected.begin(), expected.end(), SameQuad))
            << "list " << n << ": the kept list is not the one drawn";
        if (n > 0) {
            EXPECT_LT(drawn.size(), whole.size()) << "list " << n << " drew everything";
        }
        for (const Quad& q : drawn) {
            if (q.texture == 0 && q.tint[3] == 1 && q.tint[0] == 0) continue;  // a region's clearing
            EXPECT_TRUE(std::any_of(whole.begin(), whole.end(), [&](const Quad& w) { return SameDrawing(q, w); }))
                << "list " << n << ": a quad of texture " << q.texture << " at " << q.corners[0] << ", "
                << q.corners[1] << " that a whole redraw does not draw";
        }
    }
}

// Where a frame's words land and their colours, ids aside (two canvases number their words apart).
std::vector<std::array<float, 12>> WordsDrawn(const std::vector<Quad>& quads) {
    std::vector<std::array<float, 12>> out;
    for (const Quad& q : quads) {
        if (q.texture >= 0) continue;
        std::array<float, 12> w{};
        std::copy(std::begin(q.corners), std::end(q.corners), w.begin());
        std::copy(std::begin(q.tint), std::end(q.tint), w.begin() + 8);
        out.push_back(w);
    }
    return out;
}

// A text keeps its lines while only its place changes; any change its lines depend on lays it out
// again. Each step is drawn in part and must place the words as a canvas drawing it first does.
TEST(WebCanvas, PlacesAMovedTextsWordsAsItsFirstLayoutWould) {
    Page page;
    WebCanvas canvas(kResources, page);
    const DrawItem sky = Picture("sky", {200, 150}, {400, 300});
    DrawItem text = Text("swipe a block", {200.3f, 80.6f});
    text.runs.push_back({" to fill", 14, engine::Color{1, 0.5f, 0, 1}, true});
    canvas.Draw(List({sky, text}));
    struct Step {
        const char* what;
        void (*change)(DrawItem&);
    };
    const Step steps[] = {
        {"moved a fraction of a pixel", [](DrawItem& t) { t.center = {201.45f, 83.2f}; }},
        {"moved back", [](DrawItem& t) { t.center = {200.3f, 80.6f}; }},
        {"moved and grown taller", [](DrawItem& t) { t.center.y += 17.7f, t.size.y = 90, t.vAlign = engine::VAlign::Bottom; }},
        {"faded", [](DrawItem& t) { t.tint.a = 0.5f; }},
        {"narrowed so that it wraps", [](DrawItem& t) { t.size.x = 90; }},
        {"no longer wrapping", [](DrawItem& t) { t.wrap = false; }},
        {"worded otherwise", [](DrawItem& t) { t.runs[0].text = "swipe the block"; }},
        {"its first run bold", [](DrawItem& t) { t.runs[0].bold = true; }},
        {"moved again", [](DrawItem& t) { t.center.x -= 33.3f; }},
    };
    std::vector<engine::DrawList> lists;  // each kept, as a list a canvas was given may be gone
    lists.reserve(std::size(steps));
    for (const Step& step : steps) {
        step.change(text);
        const engine::DrawList& list = lists.emplace_back(List({sky, text}));
        canvas.Draw(list);
        ASSERT_TRUE(page.partial.back()) << step.what;
        Page freshPage;
        WebCanvas fresh(kResources, freshPage);
        fresh.Draw(list);
        EXPECT_EQ(WordsDrawn(page.frames.back()), WordsDrawn(freshPage.frames.at(0))) << step.what;
    }
}

// The App's revision stands for comparing the items: a list of the revision shown is not looked at,
// unless the canvas was told to draw again or a picture loaded; a list the App did not build (0)
// always is.
TEST(WebCanvas, TakesAListOfTheRevisionShownAsDrawn) {
    Page page;
    WebCanvas canvas(kResources, page);
    engine::DrawList list = List({Picture("tile", {100, 100}, {64, 32})});
    list.revision = 7;
    canvas.Draw(list);
    list.items[0].center.x = 150;  // as if the App had said nothing changed
    canvas.Draw(list);
    EXPECT_EQ(page.frames.size(), 1u);
    canvas.PictureReady(1);
    canvas.Draw(list);
    ASSERT_EQ(page.frames.size(), 2u);
    EXPECT_TRUE(page.partial.back());
    list.items[0].center.x = 200;
    canvas.Invalidate();
    canvas.Draw(list);
    ASSERT_EQ(page.frames.size(), 3u);
    EXPECT_FALSE(page.partial.back());
    list.items[0].center.x = 250;
    list.revision = 0;
    canvas.Draw(list);
    EXPECT_EQ(page.frames.size(), 4u);
}

TEST(WebCanvas, StartsItsWordsOverOnceItHasMeasuredThousands) {
    Page page;
    WebCanvas canvas(kResources, page);
    std::string many;
    for (int i = 0; i < 4200; ++i) many.append("w").append(std::to_string(i)).append(" ");
    canvas.Draw(List({Text(many, {200, 150})}));
    EXPECT_EQ(page.forgotten, 0);
    EXPECT_EQ(canvas.WordsStarted(), 0);
    canvas.Draw(List({Text("again", {200, 150})}));
    EXPECT_EQ(page.forgotten, 1);
    EXPECT_EQ(canvas.WordsStarted(), 1);
    EXPECT_FALSE(page.partial.back()) << "the words the canvas showed are gone: drawn whole";
    const std::vector<Quad>& quads = page.frames.back();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].texture, -1) << "ids start over";
}

// The lines a text keeps name its words, which are gone once the words start over: a text shown
// again after that is laid out with the new ones.
TEST(WebCanvas, LaysAKeptTextOutAgainOnceItsWordsStartOver) {
    Page page;
    WebCanvas canvas(kResources, page);
    const DrawItem again = Text("first again", {200, 150});
    canvas.Draw(List({Text("zero", {200, 50}), again}));
    std::string many;
    for (int i = 0; i < 4200; ++i) many.append("w").append(std::to_string(i)).append(" ");
    canvas.Draw(List({Text(many, {200, 150})}));
    canvas.Draw(List({again}));
    ASSERT_EQ(canvas.WordsStarted(), 1);
    const std::vector<Quad>& quads = page.frames.back();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].texture, -1);
    EXPECT_EQ(quads[2].texture, -2);
}

}  // namespace
