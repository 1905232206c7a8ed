// The layout kit: where its placements land on a window wider than the layout, and its row and
// scale arithmetic.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"

using namespace engine;
namespace layout = engine::layout;

namespace {

// 900 × 1280 px: one pixel per layout unit, the canvas 90 units wider on each side than the layout.
constexpr int kWindowWidth = 900;

TEST(EngineLayout, PlacementsLandWhereScreensExpect) {
    struct Case {
        const char* what;
        std::function<RectNode*(Canvas&)> make;
        // Expected result in window pixels: left, top, width, height, with y running down from the
        // top.
        Rect screen;
    };
    // Offsets are given with y up, so they change sign on the way to the screen. In the first case
    // the centre is (450 + 100, 640 + 40), and taking off half of 200 × 80 gives the corner (450,
    // 640). With kTop or kBottom the offset runs from that window edge to the rectangle's nearest
    // edge: 30 above the bottom puts the top at 1280 - 30 - 80 = 1170.
    const Case cases[] = {
        {"centred at an offset",
         [](Canvas& c) { return layout::Place(c.CreateChild<RectNode>("r"), {100, -40}, {200, 80}); },
         {450 + 100 - 100, 640 + 40 - 40, 200, 80}},
        {"hung from the top edge",
         [](Canvas& c) { return layout::Place(c.CreateChild<RectNode>("r"), {10, -20}, {200, 80}, layout::kTop); },
         {450 + 10 - 100, 20, 200, 80}},
        {"standing on the bottom edge",
         [](Canvas& c) { return layout::Place(c.CreateChild<RectNode>("r"), {0, 30}, {200, 80}, layout::kBottom); },
         {350, 1280 - 30 - 80, 200, 80}},
        {"top band below an inset, the window's whole width",
         [](Canvas& c) {
             auto* r = c.CreateChild<RectNode>("r");
             // Thickness comes first, then the inset: 140 high, starting 112 below the top.
             layout::PinToEdge(*r, layout::Edge::Top, 140, 112);
             return r;
         },
         {0, 112, kWindowWidth, 140}},
        {"bottom band above an inset",
         [](Canvas& c) {
             auto* r = c.CreateChild<RectNode>("r");
             layout::PinToEdge(*r, layout::Edge::Bottom, 130, 10);
             return r;
         },
         {0, 1280 - 10 - 130, kWindowWidth, 130}},
        {"cover over the whole window", [](Canvas& c) { return layout::AddCover(c, "r", "p"); },
         {0, 0, kWindowWidth, 1280}},
        {"caption over its button",
         [](Canvas& c) {
             auto* button = layout::AddButton(c, "b", "p", {-50, 100}, {320, 110});
             // The caption has to end up with exactly its button's rectangle, corner (240, 485)
             // and size 320 × 110.
             return layout::AddCaption(*button, "t", "Play", {});
         },
         {450 - 50 - 160, 640 - 100 - 55, 320, 110}},
    };
    // A new App for each case keeps one placement from affecting the next.
    for (const Case& c : cases) {
        App app;
        app.SetScreenSize(kWindowWidth, 1280);
        auto* canvas = app.Spawn<Canvas>("C");
        EXPECT_EQ(c.make(*canvas)->ScreenRect(), c.screen) << c.what;
    }
}

TEST(EngineLayout, PicturesTakePressesOnlyWhenAsked) {
    Node parent;
    // Pictures let presses through by default and covers take them; the last argument overrides
    // either default.
    EXPECT_FALSE(layout::AddPicture(parent, "a", "p", {}, {})->raycastTarget);
    EXPECT_TRUE(layout::AddPicture(parent, "b", "p", {}, {}, layout::Presses::Take)->raycastTarget);
    EXPECT_TRUE(layout::AddCover(parent, "c", "p")->raycastTarget) << "a dimmer holds back what lies under it";
    EXPECT_FALSE(layout::AddCover(parent, "d", "p", layout::Presses::Pass)->raycastTarget);
}

TEST(EngineLayout, RowsAndScales) {
    struct Spread {
        int index, count;
        float at;
    };
    // A row is centred on zero: position = (index - (count - 1) / 2) × step. With step 140, index
    // 0 of 5 gives -2 × 140 = -280, and index 0 of 2 gives -0.5 × 140 = -70.
    for (Spread s : {Spread{0, 5, -280}, Spread{2, 5, 0}, Spread{4, 5, 280}, Spread{0, 2, -70}, Spread{1, 2, 70},
                     Spread{0, 1, 0}})
        EXPECT_EQ(layout::Spread(s.index, s.count, 140), s.at) << s.index << " of " << s.count;

    struct Scale {
        Vec2 content, box;
        float fit, cover;
    };
    // Fit is the smaller of the two box-to-content ratios and cover the larger. For 100 × 100 in
    // 50 × 200 the ratios are 0.5 and 2.
    for (Scale s : {Scale{{720, 1280}, {900, 1280}, 1, 1.25f}, Scale{{720, 1280}, {720, 1600}, 1, 1.25f},
                    Scale{{616, 120}, {308, 120}, 0.5f, 1}, Scale{{100, 100}, {50, 200}, 0.5f, 2}}) {
        EXPECT_FLOAT_EQ(layout::FitScale(s.content, s.box), s.fit);
        EXPECT_FLOAT_EQ(layout::CoverScale(s.content, s.box), s.cover);
    }
}

}  // namespace
