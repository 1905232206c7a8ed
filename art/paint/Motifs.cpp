/*
 * Draws the recurring figures with cairo, each computed from a centre and one size so that it
 * scales without fixed measurements. The figures are layered from back to front, typically shadow,
 * gradient fill, details and gloss, so the order of calls decides what covers what. Local helpers
 * build reusable shapes, which lets a shadow, fill and gloss follow exactly the same outline.
 * Nothing is kept between calls except a constant colour table, and the random specks come from a
 * generator seeded anew in each call.
 */
#include "art/paint/Motifs.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "art/paint/Draw.h"
#include "art/paint/Palette.h"

namespace art::motif {

namespace p = art::palette;

namespace {

constexpr double kPi = std::numbers::pi;

// Coordinates are fractions of the height h measured from the centre, on both axes, so the
// proportions hold at each size: with h = 100 and cy = 50 the tip is at y = 0 and the base at y =
// 100. The path runs from the tip down the right side, round the base and up the left to a second,
// lower tongue. The outer closure copies its values because it is called after this function
// returns.
Shape FlameShape(double cx, double cy, double h)
{
    return [=](cairo_t* cr) {
        auto X = [&](double v) { return cx + v * h; };
        auto Y = [&](double v) { return cy + v * h; };
        cairo_new_sub_path(cr);
        cairo_move_to(cr, X(0.02), Y(-0.5));
        cairo_curve_to(cr, X(0.08), Y(-0.3), X(0.36), Y(-0.2), X(0.32), Y(0.1));
        cairo_curve_to(cr, X(0.3), Y(0.34), X(0.16), Y(0.5), X(0), Y(0.5));
        cairo_curve_to(cr, X(-0.16), Y(0.5), X(-0.32), Y(0.36), X(-0.31), Y(0.1));
        cairo_curve_to(cr, X(-0.3), Y(-0.08), X(-0.22), Y(-0.16), X(-0.16), Y(-0.3));
        cairo_curve_to(cr, X(-0.12), Y(-0.2), X(-0.1), Y(-0.12), X(-0.06), Y(-0.1));
        cairo_curve_to(cr, X(-0.04), Y(-0.26), X(0), Y(-0.36), X(0.02), Y(-0.5));
        cairo_close_path(cr);
    };
}

Shape Octagon(double cx, double cy, double r)
{
    std::vector<Point> v;
    for (int i = 0; i < 8; ++i) {
        // Starting at an eighth of pi, half a step, gives flat sides at the top and bottom instead
        // of corners. r reaches the corners; the flat sides are at about 0.92 r.
        const double a = kPi / 8 + i * kPi / 4;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

// A cloud of leaves: a few overlapping circles, shaded from the top.
void LeafPad(cairo_t* cr, double cx, double cy, double w, Rgba light, Rgba deep, bool snow)
{
    // One union rather than four fills, so the pad gets a single shadow and one continuous
    // gradient without seams where the circles overlap. It spans about 1.03 w across and from 0.38
    // w above cy to 0.28 w below.
    const Shape pad = Union({Circle(cx - w * 0.28, cy + w * 0.04, w * 0.24), Circle(cx + w * 0.28, cy + w * 0.05, w * 0.23),
                             Circle(cx, cy - w * 0.08, w * 0.3), Ellipse(cx, cy + w * 0.1, w * 0.48, w * 0.16)});
    Shadow(cr, pad, w * 0.06, 0, w * 0.06, Rgba{0, 0, 0, 0.35});
    FillLinear(cr, pad, {cx, cy - w * 0.35}, {cx, cy + w * 0.28}, {{0, light}, {1, deep}});
    Gloss(cr, pad, 0.45, 0.35);
    if (snow)
        FillLinear(cr, Union({Ellipse(cx, cy - w * 0.3, w * 0.2, w * 0.07), Ellipse(cx - w * 0.3, cy - w * 0.16, w * 0.12, w * 0.05)}),
                   {0, cy - w * 0.38}, {0, cy - w * 0.2}, {{0, p::white}, {1, p::iceLight}});
}

} // namespace

void Flame(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    const double h = size;
    // alpha is multiplied into the glow and passed to each layer below, so the whole figure fades
    // together.
    Glow(cr, Circle(cx, cy + h * 0.12, h * 0.34), h * 0.18, p::fireOrange.WithAlpha(0.55 * alpha));
    FillLinear(cr, FlameShape(cx, cy, h), {cx, cy - h / 2}, {cx, cy + h / 2},
               {{0, p::fireOrange.WithAlpha(alpha)}, {0.6, p::fireRed.WithAlpha(alpha)}, {1, p::fireDeep.WithAlpha(alpha)}});
    // The smaller flame is moved down by half the height difference so that both share one base
    // line. With h = 100 and cy = 0, h2 is 68 and cy2 is 16, and 16 + 34 = 50 is also the outer
    // flame's base.
    const double h2 = h * 0.68, cy2 = cy + (h - h2) / 2;
    FillLinear(cr, FlameShape(cx + h * 0.01, cy2, h2), {cx, cy2 - h2 / 2}, {cx, cy2 + h2 / 2},
               {{0, p::fireYellow.WithAlpha(alpha)}, {1, p::fireOrange.WithAlpha(alpha)}});
    // The core is placed the same way and then raised by 0.02 h, leaving a thin strip of the
    // middle flame beneath it.
    const double h3 = h * 0.36, cy3 = cy + (h - h3) / 2 - h * 0.02;
    FillRadial(cr, FlameShape(cx + h * 0.01, cy3, h3), {cx, cy3 + h3 * 0.15}, 0, h3 * 0.6,
               {{0, Rgba{1, 1, 0.92, alpha}}, {1, p::fireYellow.WithAlpha(alpha)}});
}

void StopSign(cairo_t* cr, double cx, double cy, double r)
{
    Shadow(cr, Octagon(cx, cy, r), r * 0.12, 0, r * 0.08, Rgba{0, 0, 0, 0.4});
    FillLinear(cr, Octagon(cx, cy, r), {cx, cy - r}, {cx, cy + r}, {{0, p::white}, {1, p::stopLight}});
    // The inner octagon is 0.8 of the outer one, which leaves the pale one showing as a rim.
    FillLinear(cr, Octagon(cx, cy, r * 0.8), {cx, cy - r}, {cx, cy + r},
               {{0, p::stop.Lighter(0.15)}, {1, p::stopDeep}});
    // An arrow running into a wall: the piece slides and stops (a plain bar would read "no entry").
    const Shape mark = Union({RoundRect(cx - r * 0.56, cy - r * 0.11, r * 0.6, r * 0.22, r * 0.06),
                              Polygon({{cx + r * 0.3, cy}, {cx - r * 0.04, cy - r * 0.34}, {cx - r * 0.04, cy + r * 0.34}}),
                              RoundRect(cx + r * 0.38, cy - r * 0.48, r * 0.17, r * 0.96, r * 0.06)});
    // Shaft, head and wall are one shape, so the overlap of shaft and head casts no shadow of its
    // own. The arrow's tip at 0.3 r stops just short of the wall at 0.38 r.
    Shadow(cr, mark, r * 0.05, 0, r * 0.05, Rgba{0, 0, 0, 0.35});
    Fill(cr, mark, p::white);
    Gloss(cr, Octagon(cx, cy, r * 0.8), 0.5, 0.35);
}

void IceCube(cairo_t* cr, double cx, double cy, double size)
{
    // size covers the face plus the visible side below it: at 100 the side takes 10 and the face
    // 90. The details are laid out on faceH so that they stay off the side.
    const double x = cx - size / 2, y = cy - size / 2, depth = size * 0.1, faceH = size - depth;
    const double r = size * 0.16;
    Slab(cr, x, y, size, size,
         {p::ice.WithAlpha(0.96), p::iceDeep.WithAlpha(0.96), depth, r, 0.4, 0.65});
    const Shape face = RoundRect(x, y, size, faceH, r);
    // The clip is needed because the streaks are slanted bars that overrun the face: at size 100
    // the right one ends between 49 and 61 units right of the centre, while the face stops at 50.
    Clipped(cr, face, [&] {
        // Light caught inside the ice: a bevel and two diagonal streaks.
        Stroke(cr, RoundRect(x + size * 0.1, y + size * 0.1, size * 0.8, faceH - size * 0.2, r * 0.6), size * 0.035,
               p::white.WithAlpha(0.35));
        for (double off : {-0.18, 0.1}) {
            // The left streak is twice as wide as the right one.
            const double s = size * (off < 0 ? 0.12 : 0.06);
            Fill(cr, Polygon({{cx + size * off - s, y + faceH}, {cx + size * (off + 0.45) - s, y},
                              {cx + size * (off + 0.45) + s, y}, {cx + size * off + s, y + faceH}}),
                 p::white.WithAlpha(0.22));
        }
    });
    Sparkle(cr, x + size * 0.24, y + size * 0.2, size * 0.13, p::white);
}

void Bonsai(cairo_t* cr, double cx, double cy, double size, bool grown, bool frosted)
{
    const double s = size;
    // frosted is tested first, so a frosted tree takes the icy greens even when it is grown. The
    // grown flag otherwise picks the brighter leaf colour.
    const Rgba light = frosted ? p::leafLight.Mix(p::iceLight, 0.45) : (grown ? p::leafLight : p::leaf.Mix(p::leafLight, 0.3));
    const Rgba deep = frosted ? p::leafDeep.Mix(p::iceDeep, 0.35) : p::leafDeep;
    // Pot
    const double potTop = cy + s * 0.22, potH = s * 0.24, potW = s * 0.56;
    const Shape pot = Polygon({{cx - potW / 2, potTop}, {cx + potW / 2, potTop}, {cx + potW * 0.38, potTop + potH},
                               {cx - potW * 0.38, potTop + potH}});
    Shadow(cr, pot, s * 0.04, 0, s * 0.04, Rgba{0, 0, 0, 0.4});
    FillLinear(cr, pot, {cx - potW / 2, 0}, {cx + potW / 2, 0}, {{0, p::pot.Lighter(0.15)}, {1, p::pot.Darker(0.35)}});
    // The rim goes over the pot's top edge, from 0.05 s above it to 0.03 s below, and is slightly
    // wider than the pot.
    FillLinear(cr, RoundRect(cx - potW * 0.56, potTop - s * 0.05, potW * 1.12, s * 0.08, s * 0.03), {0, potTop - s * 0.05},
               {0, potTop + s * 0.03}, {{0, p::pot.Lighter(0.35)}, {1, p::pot.Darker(0.1)}});
    // Trunk, leaning the way bonsai do
    cairo_new_path(cr);
    // Trunk and branch are two separate subpaths stroked in one go. The path was cleared just
    // before so that leftovers from earlier drawing are not stroked with them.
    cairo_move_to(cr, cx - s * 0.02, potTop - s * 0.02);
    cairo_curve_to(cr, cx + s * 0.12, cy + s * 0.05, cx - s * 0.16, cy - s * 0.04, cx + s * 0.02, cy - s * 0.16);
    cairo_move_to(cr, cx + s * 0.02, cy + s * 0.06);
    cairo_curve_to(cr, cx + s * 0.12, cy, cx + s * 0.18, cy - s * 0.02, cx + s * 0.24, cy - s * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, p::bark);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    // Leaves
    if (grown) {
        // The pads are painted after the wood to cover the ends of trunk and branch, the crown
        // last. A grown tree carries snow whatever frosted says; a young one only when frosted.
        LeafPad(cr, cx - s * 0.2, cy - s * 0.04, s * 0.4, light, deep, true);
        LeafPad(cr, cx + s * 0.24, cy - s * 0.1, s * 0.36, light, deep, true);
        LeafPad(cr, cx + s * 0.02, cy - s * 0.3, s * 0.46, light, deep, true);
        for (auto [bx, by] : {std::pair{-0.26, -0.08}, {0.2, -0.14}, {-0.02, -0.36}, {0.1, -0.26}, {0.3, -0.06}})
            Fill(cr, Star(cx + s * bx, cy + s * by, s * 0.035, s * 0.015, 5), Hex(0xffb3d1));
    } else {
        LeafPad(cr, cx - s * 0.14, cy - s * 0.04, s * 0.32, light, deep, frosted);
        LeafPad(cr, cx + s * 0.06, cy - s * 0.22, s * 0.38, light, deep, frosted);
    }
}

void Coin(cairo_t* cr, double cx, double cy, double r)
{
    Shadow(cr, Circle(cx, cy, r), r * 0.12, 0, r * 0.1, Rgba{0, 0, 0, 0.4});
    // This disc is the coin's edge: shifted down by 0.06 r, it shows only beneath the slightly
    // smaller face. With r = 50 it ends 53 units below the centre and the face 48, leaving a 5
    // unit crescent.
    FillLinear(cr, Circle(cx, cy + r * 0.06, r), {cx, cy - r}, {cx, cy + r}, {{0, p::goldDeep}, {1, p::goldDeep.Darker(0.3)}});
    FillRadial(cr, Circle(cx, cy, r * 0.96), {cx - r * 0.3, cy - r * 0.4}, 0, r * 1.4,
               {{0, p::goldLight}, {0.5, p::gold}, {1, p::goldDeep}});
    Stroke(cr, Circle(cx, cy, r * 0.74), r * 0.08, p::goldDeep.WithAlpha(0.55));
    // The darker star lies 0.05 r below the light one and shows under it as relief, so it has to
    // come first.
    Fill(cr, Star(cx, cy + r * 0.02, r * 0.46, r * 0.2, 5), p::goldDeep.WithAlpha(0.5));
    Fill(cr, Star(cx, cy - r * 0.03, r * 0.46, r * 0.2, 5), p::goldLight);
    Gloss(cr, Circle(cx, cy, r * 0.96), 0.5, 0.5);
}

void Bulb(cairo_t* cr, double cx, double cy, double size, bool lit)
{
    // The glass is centred above cy to make room for the socket. At size 100 r is 30 and gy is 12
    // above cy, so the bulb runs from 42 above to 48 below; the glow of a lit one reaches further.
    const double r = size * 0.3, gy = cy - size * 0.12;
    if (lit)
        Glow(cr, Circle(cx, gy, r * 1.2), size * 0.12, p::fireYellow.WithAlpha(0.8));
    const Shape glass = Union({Circle(cx, gy, r), Polygon({{cx - r * 0.62, gy + r * 0.7}, {cx + r * 0.62, gy + r * 0.7},
                                                         {cx + r * 0.42, gy + r * 1.35}, {cx - r * 0.42, gy + r * 1.35}})});
    if (lit)
        FillRadial(cr, glass, {cx - r * 0.25, gy - r * 0.3}, 0, r * 1.6, {{0, Rgba{1, 1, 0.9, 1}}, {0.5, p::fireYellow}, {1, p::gold}});
    else
        FillRadial(cr, glass, {cx - r * 0.25, gy - r * 0.3}, 0, r * 1.6, {{0, p::iceLight}, {1, p::grey}});
    Gloss(cr, glass, 0.5, 0.6);
    // Rings 0.18 r high at steps of 0.22 r leave gaps of 0.04 r, and the darker middle one makes
    // them read as a screw thread.
    for (int i = 0; i < 3; ++i)
        Fill(cr, RoundRect(cx - r * 0.46, gy + r * (1.38 + i * 0.22), r * 0.92, r * 0.18, r * 0.08),
             i == 1 ? p::greyDeep : p::grey.Lighter(0.3));
    if (lit)
        Stroke(cr, Polygon({{cx - r * 0.3, gy + r * 0.5}, {cx - r * 0.15, gy}, {cx, gy + r * 0.35}, {cx + r * 0.15, gy},
                            {cx + r * 0.3, gy + r * 0.5}}),
               r * 0.08, p::fireOrange);
}

Rgba NumberColour(int number)
{
    static const Rgba colours[] = {Hex(0x8ef5ee), Hex(0x7fe1ff), Hex(0x7cc6ff), Hex(0x8fadff), Hex(0xa9a4ff)};
    // The colours repeat after five: 5 gives index 4 and 6 gives 0 again. Adding 5 before the
    // remainder keeps 0 in range too, where (0 - 1 + 5) % 5 is 4.
    return colours[(number - 1 + 5) % 5];
}

void NumberBlock(cairo_t* cr, double cx, double cy, double size, int number, bool played)
{
    const Rgba base = NumberColour(number);
    const double w = size, h = size * 1.02, x = cx - w / 2, y = cy - h / 2;
    if (played) {
        const Rgba dim = base.Mix(p::plate, 0.62);
        // The top drops by 0.06 h while the bottom stays put, and the side shrinks from 0.11 h to
        // 0.04 h, so the block looks pressed in without leaving its place.
        Slab(cr, x, y + h * 0.06, w, h * 0.94, {dim, dim.Darker(0.35), h * 0.04, size * 0.18, 0.3, 0.15});
        const Shape well = RoundRect(x + w * 0.14, y + h * 0.18, w * 0.72, h * 0.66, size * 0.12);
        FillLinear(cr, well, {0, y + h * 0.18}, {0, y + h * 0.84}, {{0, p::plate.Darker(0.2)}, {1, dim.Darker(0.1)}});
        Text(cr, std::to_string(number), cx, cy + h * 0.03, size * 0.46, {base.WithAlpha(0.45)});
        return;
    }
    // The number is centred on the face without the side: at size 100, h is 102 and depth 11.2, so
    // faceCy is 5.6 above cy.
    const double depth = h * 0.11, faceCy = y + (h - depth) / 2;
    Slab(cr, x, y, w, h, {base, base.Mix(p::iceShadow, 0.7), depth, size * 0.18, 0.45, 0.6});
    // Seeding with the number gives each number its own pattern, repeated in each picture of it.
    Frost(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.7, 10, static_cast<unsigned>(number), 0.5);
    Text(cr, std::to_string(number), cx, faceCy + size * 0.02, size * 0.6,
         {p::ink, p::white.WithAlpha(0.85), size * 0.05, Rgba{0, 0.1, 0.3, 0.35}, size * 0.03});
}

void Frost(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double alpha)
{
    // The draws depend on each other in order: an extra or missing u(rng) changes the specks that
    // follow. Only the centres are kept inside the rectangle, so a speck near the edge can stick
    // out and callers with a visible border clip.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < count; ++i) {
        // The radius follows the rectangle's size: for w + h = 200 it lies between 0.8 and 3.2.
        const double px = x + u(rng) * w, py = y + u(rng) * h, r = (0.004 + u(rng) * 0.012) * (w + h);
        if (u(rng) < 0.3)
            Sparkle(cr, px, py, r * 1.6, p::white.WithAlpha(alpha));
        else
            Fill(cr, Circle(px, py, r * 0.4), p::white.WithAlpha(alpha * (0.4 + 0.6 * u(rng))));
    }
}

} // namespace art::motif
