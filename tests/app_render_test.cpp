// The draw list renderer shared by both backends, through the headless PNG path: tint, alpha,
// flips, rotation, clipping, solids and text alignment land where the draw list says.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "app_pixels.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/SoftwareCanvas.h"

namespace {

using engine::DrawItem;

// Renders one item on a black 200 × 100 screen and reads pixels back.
class Shot {
public:
    explicit Shot(const DrawItem& item) {
        engine::DrawList list;
        list.screenWidth = 200;
        list.screenHeight = 100;
        list.items.push_back(item);
        backends::SoftwareCanvas canvas(std::string(FL_TEST_DATA_DIR) + "/app/Resources");
        auto path = std::filesystem::temp_directory_path() / ("fl-render-" + std::to_string(getpid()) + ".png");
        std::string error;
        ok = canvas.SavePng(list, path.string(), error);
        surface = ok ? IMG_Load(path.string().c_str()) : nullptr;
        std::filesystem::remove(path);
    }
    ~Shot() { SDL_FreeSurface(surface); }
    Rgb At(int x, int y) const { return PixelAt(surface, x, y); }
    bool ok = false;
    SDL_Surface* surface = nullptr;
};

// The "halves" picture (left red, right white) drawn 100 × 50 at the screen's centre.
DrawItem Halves() {
    DrawItem item;
    item.picture = "halves";
    item.center = {100, 50};
    item.size = {100, 50};
    return item;
}

const Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

TEST(AppRender, PicturesFollowFlipTintAlphaRotationAndClip) {
    struct Case {
        const char* name;
        void (*change)(DrawItem&);
        int x, y;
        Rgb want;
    };
    const Case cases[] = {
        {"plain left", [](DrawItem&) {}, 70, 50, kRed},
        {"plain right", [](DrawItem&) {}, 130, 50, kWhite},
        {"outside", [](DrawItem&) {}, 20, 50, kBlack},
        {"flipX", [](DrawItem& i) { i.flipX = true; }, 70, 50, kWhite},
        {"tint", [](DrawItem& i) { i.tint = {0, 1, 0, 1}; }, 130, 50, Rgb{0, 255, 0}},
        {"alpha", [](DrawItem& i) { i.tint.a = 0.5f; }, 130, 50, Rgb{128, 128, 128}},
        {"rotated 90 clockwise: red on top", [](DrawItem& i) { i.angle = 90; }, 100, 20, kRed},
        {"rotated 90 clockwise: white below", [](DrawItem& i) { i.angle = 90; }, 100, 80, kWhite},
        {"clipped to the left", [](DrawItem& i) { i.clipped = true; i.clip = {0, 0, 100, 100}; }, 130, 50, kBlack},
        {"source: right half only", [](DrawItem& i) { i.source = {0.5f, 0, 0.5f, 1}; }, 70, 50, kWhite},
    };
    for (const Case& c : cases) {
        DrawItem item = Halves();
        c.change(item);
        Shot shot(item);
        ASSERT_TRUE(shot.surface) << c.name;
        Rgb got = shot.At(c.x, c.y);
        EXPECT_TRUE(Near(got, c.want, 3)) << c.name << ": " << got;
    }
}

TEST(AppRender, SolidsRotateAboutTheirCentre) {
    DrawItem item;
    item.kind = DrawItem::Kind::Solid;
    item.center = {100, 50};
    item.size = {60, 60};
    item.tint = {0, 0, 1, 1};
    item.angle = 45;
    Shot shot(item);
    ASSERT_TRUE(shot.surface);
    EXPECT_EQ(shot.At(100, 50), (Rgb{0, 0, 255}));
    EXPECT_EQ(shot.At(73, 23), kBlack);   // a corner of the unrotated square
    EXPECT_EQ(shot.At(100, 28), (Rgb{0, 0, 255}));  // the rotated square's top point reaches higher
}

// Lit pixels of the left and right halves of the screen.
std::pair<int, int> LitHalves(const Shot& shot) {
    int left = 0, right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (shot.At(x, y).g > 128) (x < 100 ? left : right)++;
    return {left, right};
}

TEST(AppRender, TextSitsWhereItsAlignmentPutsIt) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.center = {100, 50};
    item.size = {200, 100};
    item.runs = {{"Ice", 30, engine::Color::White(), false}};
    for (auto [align, leftLit] : {std::pair{engine::HAlign::Left, true}, std::pair{engine::HAlign::Right, false}}) {
        item.hAlign = align;
        Shot shot(item);
        ASSERT_TRUE(shot.surface);
        auto [left, right] = LitHalves(shot);
        EXPECT_GT(leftLit ? left : right, 50);
        EXPECT_EQ(leftLit ? right : left, 0);
    }
}

TEST(AppRender, PicturesAreMeasuredFromTheirHeaderAndLoadedLaterOneAtATime) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        backends::PictureCache pictures(renderer, std::string(FL_TEST_DATA_DIR) + "/app/Resources/Sprites");
        const auto size = pictures.Size("icon");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 32);
        EXPECT_EQ(size->height, 32);
        EXPECT_FALSE(pictures.Has("icon"));  // not decoded for being measured
        EXPECT_FALSE(pictures.Size("no_such_picture"));
        EXPECT_TRUE(pictures.LoadAhead());
        EXPECT_TRUE(pictures.Has("icon"));
        EXPECT_FALSE(pictures.LoadAhead());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
