#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backends/web/WebCanvas.h"
#include "backends/web/WordsAhead.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "engine/Text.h"

using backends::WordsAhead;

namespace {

// The page as these tests see it: the words handed over, those rendered ahead, the words each frame
// draws.
struct Page : backends::PageCanvas {
    std::vector<std::string> handed;
    std::set<int> rendered;
    std::vector<int> drawn;  // the word ids of the last frame

    void PictureName(int, const std::string&, int, int) override {}
    float Word(int, const std::string& text, int px, bool, int) override {
        handed.push_back(text);
        return Measure(text, px, false);
    }
    float Measure(const std::string& text, int px, bool) override { return static_cast<float>(text.size() * px / 2); }
    int Ascent(int px, bool) override { return px; }
    int LineHeight(int px, bool) override { return px + px / 4; }
    void ForgetWords() override {}
    void PrepareWord(int id, const engine::Color&) override { rendered.insert(id); }
    void Draw(const backends::Quad* quads, int count, int, int, bool, double) override {
        drawn.clear();
        for (int i = 0; i < count; ++i)
            if (quads[i].texture < 0) drawn.push_back(-quads[i].texture);
    }
};

constexpr float kFrame = 1.0f / 60.0f;

struct WordsAheadScreen : ::testing::Test {
    Page page;
    backends::WebCanvas canvas{std::string(FL_TEST_DATA_DIR) + "/web", page};
    engine::App app{engine::Backend{&canvas}};
    engine::Text* caption = nullptr;
    engine::Text* popupLine = nullptr;
    WordsAhead ahead;
    const WordsAhead::Render render = [this](const engine::DrawItem& text) { canvas.Prepare(text); };

    void SetUp() override {
        app.SetScreenSize(360, 640);
        auto* ui = app.Spawn<engine::Canvas>("Ui");
        caption = engine::layout::AddText(*ui, "Caption", "Loading", {.size = 40, .bold = true}, {0, 200}, {400, 60});
        auto* popup = engine::layout::AddPicture(*ui, "Popup", "", {}, {500, 300});
        popupLine = engine::layout::AddText(*popup, "Line", "Well done", {.size = 30}, {0, 0}, {400, 120});
        popup->SetActive(false);
        app.Frame(kFrame);
    }
    void RenderAll() {
        while (ahead.RenderNext(render)) {
        }
    }
    // The words the frame drew that the page had not rendered ahead.
    std::vector<int> DrawnNotAhead() {
        page.drawn.clear();
        page.rendered.clear();
        app.Frame(kFrame);
        std::vector<int> out;
        for (int id : page.drawn)
            if (!ahead_.count(id)) out.push_back(id);
        return out;
    }
    std::set<int> ahead_;
};

TEST_F(WordsAheadScreen, WordsRenderedAheadAreTheOnesTheTextsDrawLater) {
    caption->Foresee("Loading.");
    caption->Foresee("Loading..");
    caption->Foresee("Loading.");  // kept once
    popupLine->Foresee("<color=#ff0000>12.50%</color> of the pack");
    EXPECT_EQ(caption->Foreseen(), (std::vector<std::string>{"Loading.", "Loading.."}));
    page.handed.clear();
    ahead.Look(app, 0, 2000);
    RenderAll();
    // Every foreseen text and the hidden popup's, in the screen's order, each word handed over once.
    EXPECT_EQ(page.handed, (std::vector<std::string>{"Loading.", "Loading..", "Well", "done", "12.50%", "of", "the",
                                                     "pack"}));
    ahead_ = page.rendered;
    EXPECT_EQ(ahead_.size(), page.handed.size());

    // Shown now, they draw only words rendered ahead, and nothing new is handed to the page.
    page.handed.clear();
    caption->SetText("Loading..");
    popupLine->Parent()->SetActive(true);
    EXPECT_TRUE(DrawnNotAhead().empty());
    popupLine->SetText("<color=#ff0000>12.50%</color> of the pack");
    caption->SetText("Loading.");
    EXPECT_TRUE(DrawnNotAhead().empty());
    EXPECT_TRUE(page.handed.empty());
    // A text nobody foresaw is new to the page.
    caption->SetText("Ready");
    EXPECT_EQ(DrawnNotAhead().size(), 1u);
}

TEST_F(WordsAheadScreen, LooksAgainOnceTheTimeHasPassedOrATextForesawMoreAndRendersATextOnce) {
    ahead.Look(app, 0, 2000);
    RenderAll();
    const auto handedSince = [this](std::size_t from) {
        return std::vector<std::string>(page.handed.begin() + static_cast<long>(from), page.handed.end());
    };
    std::size_t before = page.handed.size();
    popupLine->SetText("Next time");
    ahead.Look(app, 1000, 2000);  // too soon on the same screen
    EXPECT_FALSE(ahead.RenderNext(render));
    ahead.Look(app, 2500, 2000);
    RenderAll();
    EXPECT_EQ(handedSince(before), (std::vector<std::string>{"Next", "time"}));
    // A counter about to count: its steps are looked for at once, first to last.
    before = page.handed.size();
    caption->ForeseeCount(7, 10);
    ahead.Look(app, 2600, 2000);
    RenderAll();
    EXPECT_EQ(handedSince(before), (std::vector<std::string>{"8", "9", "10"}));
    ahead.Look(app, 5000, 2000);  // nothing left that was not rendered
    EXPECT_FALSE(ahead.RenderNext(render));
    // Once the page's words started over, what was rendered is rendered again.
    ahead.WordsStarted(1);
    page.rendered.clear();
    ahead.Look(app, 5100, 2000);
    RenderAll();
    EXPECT_EQ(page.rendered.size(), 5u) << "8, 9, 10 and the hidden line's two words";
}

TEST_F(WordsAheadScreen, TheBuildFrameRendersOnlyWhatShownTextsForeseeSoon) {
    caption->Foresee("Loading.", true);
    caption->Foresee("Ready");
    popupLine->Foresee("Later", true);  // hidden: idle time comes before it shows
    page.handed.clear();
    ahead.RenderForeseenShown(app, render);
    EXPECT_EQ(page.handed, (std::vector<std::string>{"Loading."}));
    // What it rendered is not rendered again in idle time.
    ahead.Look(app, 0, 2000);
    RenderAll();
    EXPECT_EQ(page.handed, (std::vector<std::string>{"Loading.", "Ready", "Well", "done", "Later"}));
}

}  // namespace
