// The draw list renderer shared by both backends, through the headless PNG path: tint, alpha,
// flips, rotation, clipping, solids and text alignment land where the draw list says; pictures kept
// at the scale they are drawn at, and text layouts kept while they are used.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "app_pixels.h"
#include "backends/sdl/PictureCache.h"
#include "backends/sdl/SoftwareCanvas.h"
#include "backends/sdl/TextLayout.h"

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
        {"drawn smaller than its file: left", [](DrawItem& i) { i.size = {10, 5}; }, 96, 50, kRed},
        {"drawn smaller than its file: right", [](DrawItem& i) { i.size = {10, 5}; }, 104, 50, kWhite},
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

// A software renderer on a small surface of its own, for the caches that need one.
struct SmallRenderer {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SmallRenderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

Uint32 At(const SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

TEST(AppRender, ShrinkingAveragesWhatEachPixelCoversWeightedByAlpha) {
    // Row 0: red and white (pink between), then blue beside three transparent green pixels (blue,
    // faint, with no green in it). Row 1 below the same. Then a row of three greys into two pixels.
    const Uint32 red = 0xffff0000, white = 0xffffffff, blue = 0xff0000ff, clearGreen = 0x0000ff00;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 pixels[2][4] = {{red, white, blue, clearGreen}, {white, red, clearGreen, clearGreen}};
    for (int y = 0; y < 2; ++y) std::memcpy(static_cast<Uint8*>(square->pixels) + y * square->pitch, pixels[y], 16);
    SDL_Surface* half = backends::ShrinkPicture(square, 2, 1);
    ASSERT_TRUE(half);
    EXPECT_EQ(At(half, 0, 0), 0xffff8080u);
    EXPECT_EQ(At(half, 1, 0), 0x400000ffu);

    SDL_Surface* greys = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    const Uint32 row[3] = {0xff000000, 0xff5a5a5a, 0xffb4b4b4};  // 0, 90, 180
    std::memcpy(greys->pixels, row, 12);
    SDL_Surface* two = backends::ShrinkPicture(greys, 2, 1);
    ASSERT_TRUE(two);
    EXPECT_EQ(At(two, 0, 0), 0xff1e1e1eu);  // (0 + 90 / 2) / 1.5 = 30
    EXPECT_EQ(At(two, 1, 0), 0xff969696u);  // (90 / 2 + 180) / 1.5 = 150
    EXPECT_FALSE(backends::ShrinkPicture(greys, 4, 1));  // never larger
    for (SDL_Surface* s : {square, half, greys, two}) SDL_FreeSurface(s);
}

TEST(AppRender, PicturesAreKeptAtTheScaleTheyAreDrawnAtAndMadeAgainWhenDrawnLarger) {
    SmallRenderer small;
    backends::PictureCache pictures(small.renderer, std::string(FL_TEST_DATA_DIR) + "/app/Resources/Sprites");
    const std::string icon = "icon";  // 32 x 32
    const engine::Rect whole{0, 0, 1, 1};
    auto width = [&] {
        int w = 0;
        SDL_QueryTexture(pictures.Get(icon), nullptr, nullptr, &w, nullptr);
        return w;
    };
    struct Step {
        engine::Vec2 drawn;
        float wanted;      // 0: the texture already holds it
        int textureWidth;  // after loading what was wanted
        std::size_t replaced;
    };
    const Step steps[] = {
        {{8, 8}, 0.25f, 8, 0},    // a quarter
        {{9, 9}, 0, 8, 0},        // within the room (an eighth)
        {{4, 4}, 0, 8, 0},        // smaller: kept
        {{16, 8}, 0.5f, 16, 1},   // wider than the room allows: made again, as drawn
        {{64, 64}, 1, 32, 1},     // larger than the file: the file's own size, never more
        {{128, 128}, 0, 32, 0},
    };
    for (const Step& step : steps) {
        const float wanted = pictures.Shortfall(icon, step.drawn, whole);
        EXPECT_FLOAT_EQ(wanted, step.wanted) << step.drawn.x;
        if (wanted > 0) pictures.Load({{&icon, wanted}});
        EXPECT_EQ(width(), step.textureWidth) << step.drawn.x;
        EXPECT_EQ(pictures.Replaced().size(), step.replaced) << step.drawn.x;
        for (SDL_Texture* old : pictures.Replaced()) SDL_DestroyTexture(old);
        pictures.Replaced().clear();
        EXPECT_EQ(pictures.Size(icon)->width, 32);  // sizes are the file's
    }
    // A part of the picture drawn: the scale is that part's.
    EXPECT_FLOAT_EQ(pictures.Shortfall("halves", {10, 10}, {0.5f, 0, 0.5f, 1}), 1);  // 10 px of a 20 x 10 file's half
}

TEST(AppRender, TextLayoutsAreReusedWhileTheTextStaysAsItWas) {
    SmallRenderer small;
    backends::TextCache cache(small.renderer);
    backends::TextLayouts layouts(cache);
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.center = {100, 50};
    item.size = {200, 100};
    item.runs = {{"Ice cold", 30, engine::Color::White(), false}};
    const auto* first = &layouts.Get(item);
    ASSERT_EQ(first->size(), 3u);  // "Ice", " ", "cold"
    EXPECT_EQ(&layouts.Get(item), first);  // the same layout, not laid out again
    EXPECT_EQ(layouts.Size(), 1u);
    DrawItem moved = item;
    moved.center.x += 0.5f;
    const std::vector<backends::PlacedText>& again = layouts.Get(moved);
    EXPECT_NE(&again, first);
    EXPECT_EQ(layouts.Size(), 2u);
    // Dropped once unused for a while; a layout in use keeps its words' textures alive.
    for (long f = 0; f <= backends::TextLayouts::kKeepFrames; ++f) {
        layouts.Get(item);
        layouts.EndFrame();
        cache.EndFrame();
    }
    EXPECT_EQ(layouts.Size(), 1u);
    for (int f = 0; f < 400; ++f) {
        EXPECT_NE(layouts.Get(item)[0].text->texture, nullptr);
        layouts.EndFrame();
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 3u);
}

}  // namespace
