// The launch doors, our own house ads (banner and full screen) and the app icon (art/paint/AppIcons).
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "art/paint/AppIcons.h"
#include "art/paint/Catalog.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;
constexpr double kPi = std::numbers::pi;
constexpr double kDoorW = 360, kDoorH = 1280;

// Frost growing in from an edge: a branch that forks as it thins.
void Fern(cairo_t* cr, double x, double y, double angle, double len, int depth, std::mt19937& rng)
{
    std::uniform_real_distribution<double> u(-1, 1);
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    // Two points closed into a polygon draw as a single line. Width and opacity fall with depth:
    // 2.7 wide at alpha 0.205 for depth 3, 0.6 wide at alpha 0.1 for depth 0.
    Stroke(cr, Polygon({{x, y}, {ex, ey}}), 0.6 + depth * 0.7, p::white.WithAlpha(0.1 + depth * 0.035));
    if (depth == 0)
        return;
    // Two forks with a twig on either side, plus the tip below, make five children per branch.
    // Depth 3 therefore paints 1 + 5 + 25 + 125 = 156 strokes, and one more level would paint
    // about five times as many.
    for (double t : {0.35, 0.7}) {
        const double bx = x + (ex - x) * t, by = y + (ey - y) * t;
        for (double side : {-1.0, 1.0})
            Fern(cr, bx, by, angle + side * (0.7 + 0.2 * u(rng)), len * 0.42, depth - 1, rng);
    }
    Fern(cr, ex, ey, angle + 0.25 * u(rng), len * 0.6, depth - 1, rng);
}

// Both halves are painted as one scene and each door keeps its own side, so they meet seamlessly.
void DoubleDoor(cairo_t* cr, double w, double h)
{
    FillLinear(cr, RoundRect(0, 0, w, h, 0), {0, 0}, {w, h},
               {{0, p::iceShadow.Darker(0.2)}, {0.5, p::iceDeep}, {1, p::iceShadow.Darker(0.3)}});
    // The seed must stay fixed, because the scene is painted once for the left door and again for
    // the right. Both runs need the same random sequence or the frost would break at the seam.
    // Adding or removing a draw shifts all the frost and flakes after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 14; ++i) {
        // Even ferns grow rightwards from the left edge, odd ones leftwards from the right edge,
        // tilted by up to 0.4 radians and 110 to 200 long.
        const bool leftEdge = i % 2 == 0;
        const double y = u(rng) * h;
        Fern(cr, leftEdge ? 0 : w, y, (leftEdge ? 0 : kPi) + (u(rng) - 0.5) * 0.8, 110 + u(rng) * 90, 3, rng);
    }
    for (int i = 0; i < 26; ++i)
        Snowflake(cr, u(rng) * w, u(rng) * h, 10 + u(rng) * 26, 2.5, p::white.WithAlpha(0.1 + u(rng) * 0.18));
    for (double x0 : {0.0, w / 2})
        for (double y0 : {70.0, h / 2 + 40}) {
            // In the 720 by 1280 scene the panels are 280 by 530, at x 40 and 400 and y 70 and
            // 680. None crosses the seam at x = 360, and 70 stays free above and below.
            const Shape panel = RoundRect(x0 + 40, y0, w / 2 - 80, h / 2 - 110, 26);
            Stroke(cr, panel, 6, p::nightDeep.WithAlpha(0.25));
            Stroke(cr, RoundRect(x0 + 43, y0 + 3, w / 2 - 86, h / 2 - 116, 24), 2.5, p::iceLight.WithAlpha(0.35));
        }
    for (double x0 : {0.0, w - 16})
        FillLinear(cr, RoundRect(x0, 0, 16, h, 0), {x0, 0}, {x0 + 16, 0}, {{0, p::iceLight}, {1, p::iceMid}});
    FillLinear(cr, RoundRect(w / 2 - 10, 0, 20, h, 0), {w / 2 - 10, 0}, {w / 2 + 10, 0},
               {{0, p::iceMid}, {0.5, p::iceWhite}, {1, p::iceMid}});
    // The seal across the seam.
    const double cx = w / 2, cy = h / 2, r = 150;
    Glow(cr, Circle(cx, cy, r), 24, p::ice.WithAlpha(0.7));
    FillRadial(cr, Circle(cx, cy, r), {cx, cy - 40}, 10, r, {{0, p::iceLight}, {1, p::iceDeep}});
    Stroke(cr, Circle(cx, cy, r - 8), 8, p::iceWhite);
    Stroke(cr, Circle(cx, cy, r - 26), 3, p::iceWhite.WithAlpha(0.6));
    // The dark flake goes first and 3 lower, so it shows as a shadow under the white one.
    Snowflake(cr, cx, cy + 3, r * 0.62, 13, p::iceShadow.WithAlpha(0.5));
    Snowflake(cr, cx, cy, r * 0.62, 12, p::white);
    Gloss(cr, Circle(cx, cy, r), 0.5, 0.35);
    for (double side : {-1.0, 1.0}) {
        const Shape handle = RoundRect(cx + side * 40 - 9, cy + r + 40, 18, 130, 9);
        Shadow(cr, handle, 4, 0, 4, Rgba{0, 0, 0, 0.45});
        FillLinear(cr, handle, {cx, 0}, {cx + side * 40 + 9, 0}, {{0, p::iceWhite}, {1, p::iceMid}});
    }
}

// Either door paints the whole double scene. For the right door the origin moves 360 to the left,
// so scene x 360 to 720 lands in the picture and the left half falls outside it.
void Door(cairo_t* cr, bool left)
{
    cairo_save(cr);
    if (!left)
        cairo_translate(cr, -kDoorW, 0);
    DoubleDoor(cr, kDoorW * 2, kDoorH);
    cairo_restore(cr);
}

// The data behind one game's ads. art draws round a centre at a size s, so the same function
// serves the small banner icon and the full-screen picture.
struct HouseGame {
    const char* id;
    const char* title;
    const char* tagline;
    Rgba sky, skyLow, accent;
    void (*art)(cairo_t*, double cx, double cy, double s);
};

void CometArt(cairo_t* cr, double cx, double cy, double s)
{
    const double px = cx + s * 0.12, py = cy + s * 0.12, pr = s * 0.3;
    const Shape ring = Ellipse(px, py, s * 0.46, s * 0.1);
    const Shape upper = RoundRect(px - s, py - s, 2 * s, s, 0);
    const Shape lower = RoundRect(px - s, py, 2 * s, s, 0);
    const Rgba ringInk = Hex(0xffe2a8).WithAlpha(0.85);
    // The ring passes behind the planet above its middle and in front below it.
    Clipped(cr, upper, [&] { Stroke(cr, ring, s * 0.035, ringInk); });
    FillRadial(cr, Circle(px, py, pr), {px - s * 0.1, py - s * 0.12}, 0, s * 0.4, {{0, Hex(0xffb36b)}, {1, Hex(0xb8406a)}});
    Clipped(cr, lower, [&] { Stroke(cr, ring, s * 0.035, ringInk); });
    // The tail is transparent at its far tip and strongest at the comet's head, which is painted
    // afterwards over the tail's wide end.
    FillLinear(cr, Polygon({{cx - s * 0.5, cy - s * 0.42}, {cx - s * 0.12, cy - s * 0.2}, {cx - s * 0.2, cy - s * 0.08}}),
               {cx - s * 0.5, cy - s * 0.42}, {cx - s * 0.15, cy - s * 0.15}, {{0, p::white.WithAlpha(0)}, {1, Hex(0x9ff3ff)}});
    Glow(cr, Circle(cx - s * 0.15, cy - s * 0.15, s * 0.08), s * 0.05, Hex(0x9ff3ff));
    Fill(cr, Circle(cx - s * 0.15, cy - s * 0.15, s * 0.08), p::white);
}

void OrchardArt(cairo_t* cr, double cx, double cy, double s)
{
    Fill(cr, Ellipse(cx, cy + s * 0.38, s * 0.55, s * 0.14), Hex(0x5fbf4a));
    Fill(cr, RoundRect(cx - s * 0.05, cy, s * 0.1, s * 0.38, s * 0.03), p::bark);
    // The three circles form one shape so that a single gradient runs over the whole crown,
    // instead of restarting in each circle.
    FillLinear(cr, Union({Circle(cx, cy - s * 0.12, s * 0.28), Circle(cx - s * 0.22, cy + s * 0.02, s * 0.18),
                          Circle(cx + s * 0.22, cy + s * 0.02, s * 0.18)}),
               {0, cy - s * 0.4}, {0, cy + s * 0.2}, {{0, p::leafLight}, {1, p::leafDeep}});
    for (auto [x, y] : {std::pair{-0.12, -0.18}, {0.14, -0.06}, {-0.24, 0.04}, {0.04, 0.06}, {0.22, -0.22}}) {
        Fill(cr, Circle(cx + x * s, cy + y * s, s * 0.055), Hex(0xe63a3a));
        Fill(cr, Circle(cx + x * s - s * 0.015, cy + y * s - s * 0.02, s * 0.015), p::white.WithAlpha(0.8));
    }
}

const HouseGame kGames[] = {
    {"comet_hopper", "Comet Hopper", "Leap from star to star!", Hex(0x2a1050), Hex(0x6a2a7a), Hex(0xffb347), CometArt},
    {"pocket_orchard", "Pocket Orchard", "Grow a garden in your pocket", Hex(0x4fb3ff), Hex(0xc9f0ff), Hex(0x3fc45a), OrchardArt},
};

void AdTag(cairo_t* cr, double x, double y)
{
    Fill(cr, RoundRect(x, y, 44, 24, 6), Rgba{0, 0, 0, 0.45});
    Text(cr, "AD", x + 22, y + 12, 14, {p::white});
}

void PlayPill(cairo_t* cr, double x, double y, double w, double h, Rgba colour, const std::string& label)
{
    // The label sits at 0.45 of the height, the middle of the slab's face, because a tenth of the
    // height goes to the visible side below it.
    Slab(cr, x, y, w, h, {colour, colour.Darker(0.45), h * 0.1, h / 2, 0.45, 0.5});
    Text(cr, label, x + w / 2, y + h * 0.45, h * 0.42, {p::white, colour.Darker(0.5), 3});
}

void Banner(cairo_t* cr, double w, double h, const HouseGame& g)
{
    FillLinear(cr, RoundRect(0, 0, w, h, 0), {0, 0}, {w, h}, {{0, g.sky}, {1, g.skyLow}});
    const Shape icon = RoundRect(14, 12, h - 24, h - 24, 20);
    Shadow(cr, icon, 4, 0, 3, Rgba{0, 0, 0, 0.4});
    FillLinear(cr, icon, {0, 12}, {0, h - 12}, {{0, g.sky.Lighter(0.25)}, {1, g.sky}});
    // At a banner height of 112 the icon box is 88 wide and the art 89.6, so the clip trims the
    // art to the rounded corners.
    Clipped(cr, icon, [&] { g.art(cr, h / 2, h / 2, h * 0.8); });
    // The channels run from 0 to 1, so 1.5 is half of their greatest sum. The orchard sky adds up
    // to about 2.01 and gets dark ink, the comet sky to about 0.54 and gets white.
    const bool lightSky = g.sky.r + g.sky.g + g.sky.b > 1.5;
    const Rgba titleInk = lightSky ? p::ink : p::white;
    // The text is centred between icon and button. For 720 by 112 the centre is 316 and the width
    // limit 388, so it spans 122 to 510, clear of the icon ending at 102 and the button starting
    // at 524.
    const double textCx = h + (w - 200 - h) / 2, textW = w - 220 - h;
    Text(cr, g.title, textCx, h * 0.36, 34, {titleInk, {}, 0, {}, 0, true, textW});
    Text(cr, g.tagline, textCx, h * 0.7, 20, {titleInk.WithAlpha(0.8), {}, 0, {}, 0, false, textW});
    PlayPill(cr, w - 196, 32, 160, h - 54, g.accent, "PLAY");
    AdTag(cr, w - 50, 4);
}

void FullAd(cairo_t* cr, double w, double h, const HouseGame& g)
{
    FillLinear(cr, RoundRect(0, 0, w, h, 0), {0, 0}, {0, h}, {{0, g.sky}, {1, g.skyLow}});
    // A fixed seed keeps the sparkles in the same places on every run.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 40; ++i)
        Sparkle(cr, u(rng) * w, u(rng) * h * 0.6, 3 + u(rng) * 8, p::white.WithAlpha(0.5));
    g.art(cr, w / 2, h * 0.42, w * 0.85);
    const bool lightSky = g.sky.r + g.sky.g + g.sky.b > 1.5;
    Text(cr, g.title, w / 2, h * 0.14, 78, {p::white, g.accent.Darker(0.5), 8, Rgba{0, 0, 0, 0.45}, 6, true, w * 0.86});
    Text(cr, g.tagline, w / 2, h * 0.75, 34, {lightSky ? p::ink : p::white});
    PlayPill(cr, w / 2 - 190, h * 0.8, 380, 120, g.accent, "PLAY FREE");
    AdTag(cr, 20, 20);
}

} // namespace

void AddDoorAdArt(Catalog& c)
{
    c.Add(FullScreenPicture("door_left", "doors", kDoorW, kDoorH, [](cairo_t* cr, double, double) { Door(cr, true); }));
    c.Add(FullScreenPicture("door_right", "doors", kDoorW, kDoorH, [](cairo_t* cr, double, double) { Door(cr, false); }));
    // The painters keep a reference to g and run later, when the picture is rendered. That works
    // because g refers to an element of the static kGames; a loop variable held by value would be
    // gone by then.
    for (const HouseGame& g : kGames) {
        c.Add(ScreenPicture(std::string("ad_banner_") + g.id, "house ads", 720, 112,
                            [&g](cairo_t* cr, double w, double h) { Banner(cr, w, h, g); }));
        c.Add(FullScreenPicture(std::string("ad_full_") + g.id, "house ads", 720, 1280,
                            [&g](cairo_t* cr, double w, double h) { FullAd(cr, w, h, g); }));
    }
    Picture icon = ScreenPicture("app_icon", "app icon", 256, 256, PaintGameIcon);
    icon.pixelsPerUnit = 1; // a 256 px icon file, not a layout picture
    c.Add(std::move(icon));
}

} // namespace art
