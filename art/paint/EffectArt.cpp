// Short-lived board effects and markers: undo flash, smoke, hint marker, direction arrow, the hand.
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "art/paint/Catalog.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;
constexpr double kPi = std::numbers::pi;

// Layers go from back to front: a radial flash, the glow, the arc, its head, then four sparkles.
// The flash's last stop has alpha 0 at 0.72, the same radius as the circle, so it thins out to
// nothing instead of ending in a visible rim.
void UndoFlash(cairo_t* cr)
{
    FillRadial(cr, Circle(0, 0, 0.72), {0, 0}, 0.2, 0.72,
               {{0, p::iceWhite.WithAlpha(0.75)}, {0.55, p::ice.WithAlpha(0.35)}, {1, p::ice.WithAlpha(0)}});
    // A turning-back arrow round the cell.
    const Shape arc = [](cairo_t* c) { cairo_arc_negative(c, 0, 0, 0.42, -0.25 * kPi, -1.85 * kPi); };
    // The glow uses a closed ring, 0.12 wide and centred on the arc's radius of 0.42, because an
    // open arc would enclose a whole segment of the disc if filled.
    Glow(cr, EvenOdd({Circle(0, 0, 0.48), Circle(0, 0, 0.36)}), 0.05, p::ice);
    Stroke(cr, arc, 0.08, p::iceWhite);
    // The head sits on the arc's starting end, up and to the right at about (0.30, -0.30); change
    // this angle together with the arc's first one.
    const double a = -0.25 * kPi, tx = 0.42 * std::cos(a), ty = 0.42 * std::sin(a);
    Fill(cr, Polygon({{tx - 0.13, ty - 0.02}, {tx + 0.1, ty - 0.12}, {tx + 0.05, ty + 0.15}}), p::iceWhite);
    // Only the first entry names its type; the bare braces after it take that type from it.
    for (auto [x, y, r] : {std::tuple{-0.5, -0.3, 0.1}, {0.55, 0.2, 0.08}, {-0.2, 0.56, 0.07}, {0.3, -0.55, 0.06}})
        Sparkle(cr, x, y, r, p::white);
}

// Steam where fire meets ice: soft puffs that swell and thin out frame by frame.
void Smoke(cairo_t* cr, int frame)
{
    // Over frames 0 to 3 the size goes 0.8, 0.96, 1.12, 1.28 while the opacity goes 1, 0.8, 0.6,
    // 0.4.
    const double grow = 0.8 + 0.16 * frame, fade = 1.0 - 0.2 * frame;
    // The fixed seed gives each frame the same random sequence, so a puff keeps its place and only
    // swells. Each puff takes two draws, x and then radius; an extra draw would shift the puffs
    // after it.
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int i = 0; i < 14; ++i) {
        // Steps of 2.4 radians, about 137 degrees, scatter the puffs round the centre, and the
        // distance cycles through 0.1, 0.18, 0.26 and 0.34.
        const double a = i * 2.4, d = 0.1 + 0.24 * (i % 4) / 3.0;
        const double x = (std::cos(a) * d + u(rng) * 0.04) * grow, y = (std::sin(a) * d * 0.8 + 0.03) * grow;
        const double r = (0.24 + 0.06 * u(rng)) * grow;
        FillRadial(cr, Circle(x, y, r), {x, y}, 0, r,
                   {{0, p::white.WithAlpha(0.7 * fade)}, {0.55, p::iceLight.Mix(p::grey, 0.3).WithAlpha(0.45 * fade)},
                    {1, p::grey.WithAlpha(0)}});
    }
    // Droplets move outwards with the cloud and also sink 0.04 per frame, as y grows downwards.
    for (auto [x, y] : {std::pair{-0.42, 0.3}, {0.4, 0.34}, {0.05, 0.45}})
        Fill(cr, Ellipse(x * grow, y * grow + 0.04 * frame, 0.03, 0.045), p::ice.WithAlpha(0.8 * fade));
}

void HintMarker(cairo_t* cr)
{
    const Shape frame = RoundRect(-0.5, -0.5, 1.0, 1.0, 0.16);
    Glow(cr, EvenOdd({RoundRect(-0.55, -0.55, 1.1, 1.1, 0.2), RoundRect(-0.45, -0.45, 0.9, 0.9, 0.12)}), 0.06, p::gold);
    Stroke(cr, frame, 0.07, p::gold);
    // The narrower light stroke leaves 0.0225 of the darker gold showing on either side.
    Stroke(cr, frame, 0.025, p::goldLight);
    // Points the way to swipe; with no turn, to the right.
    for (double x : {0.56, 0.7}) {
        // The last three points are the first three moved 0.08 to the left, which gives a bent
        // band of even horizontal thickness.
        const Shape chevron = Polygon({{x, -0.18}, {x + 0.12, 0}, {x, 0.18}, {x - 0.08, 0.18}, {x + 0.04, 0}, {x - 0.08, -0.18}});
        Shadow(cr, chevron, 0.02, 0, 0.02, Rgba{0, 0, 0, 0.5});
        FillLinear(cr, chevron, {x, -0.18}, {x, 0.18}, {{0, p::goldLight}, {1, p::gold}});
    }
}

// Points right when unturned. The gradient runs from a faint tail to the strongest colour at the
// head.
void DirArrow(cairo_t* cr)
{
    const Shape arrow = Arrow(0.02, 0, 0.82, 0.22, 0.56, 0.3);
    Glow(cr, arrow, 0.07, p::ice.WithAlpha(0.9));
    FillLinear(cr, arrow, {-0.4, 0}, {0.4, 0}, {{0, p::iceWhite.WithAlpha(0.35)}, {0.5, p::iceWhite.WithAlpha(0.85)}, {1, p::white}});
}

// Fingertip at the picture's centre: the hand's position is where it presses.
void Hand(cairo_t* cr)
{
    for (double r : {0.1, 0.17})
        Stroke(cr, Circle(0, 0, r), 0.025, p::iceWhite.WithAlpha(r < 0.15 ? 0.7 : 0.4));
    // The origin is the pivot, so the fingertip stays put while the rest of the hand swings
    // towards the lower right. The restore at the end also drops the line width and cap set below.
    cairo_save(cr);
    cairo_rotate(cr, -18 * kPi / 180);
    // Cairo transforms points as they are added and keeps the path out of save and restore, so the
    // thumb stays tilted while the parts joined to it do not.
    auto thumb = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, -0.07, 0.47);
        cairo_rotate(c, -0.75);
        RoundRect(-0.055, -0.2, 0.11, 0.24, 0.055)(c);
        cairo_restore(c);
    };
    const Shape hand = Union({RoundRect(-0.075, -0.01, 0.15, 0.46, 0.075), RoundRect(-0.1, 0.3, 0.42, 0.36, 0.13),
                              RoundRect(0.06, 0.27, 0.11, 0.2, 0.055), RoundRect(0.15, 0.3, 0.1, 0.19, 0.05),
                              RoundRect(0.23, 0.34, 0.09, 0.16, 0.045), thumb});
    Shadow(cr, hand, 0.04, 0.03, 0.05, Rgba{0, 0, 0.1, 0.45});
    // Stroked before the fill, which then covers the inner half of the line along with any edges
    // between overlapping parts, leaving an outline about 0.025 wide.
    Stroke(cr, hand, 0.05, p::iceShadow);
    FillLinear(cr, hand, {-0.1, 0}, {0.32, 0.66}, {{0, p::white}, {1, p::iceLight}});
    // Clears whatever path is still current, since it would be stroked together with the creases.
    // They lie where neighbouring folded fingers overlap.
    cairo_new_path(cr);
    for (double x : {0.16, 0.245}) {
        cairo_move_to(cr, x, 0.36);
        cairo_line_to(cr, x, 0.44);
    }
    SetColour(cr, p::iceMid.WithAlpha(0.8));
    cairo_set_line_width(cr, 0.018);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The cuff starts at 0.64, just above the palm's lower edge at 0.66, so no gap shows between
    // them.
    FillLinear(cr, RoundRect(-0.05, 0.64, 0.36, 0.12, 0.03), {0, 0.64}, {0, 0.76}, {{0, p::buttonBlue}, {1, p::buttonBlueDeep}});
    Fill(cr, Ellipse(-0.02, 0.06, 0.035, 0.05), p::white.WithAlpha(0.9));
    cairo_restore(cr);
}

} // namespace

// Must run before AddHowToArt, which looks up dir_arrow and tutorial_hand in the catalog and adds
// nothing if either is absent.
void AddEffectArt(Catalog& c)
{
    c.Add(BoardPicture("undo_flash", "effects", 1.5, 1.5, Backdrop::Cell, [](cairo_t* cr, double, double) { UndoFlash(cr); }));
    // The frame number is captured by value because the painter is called after the loop variable
    // is gone.
    for (int f = 0; f < 4; ++f)
        c.Add(BoardPicture("smoke_" + std::to_string(f), "effects", 1.5, 1.5, Backdrop::Cell,
                           [f](cairo_t* cr, double, double) { Smoke(cr, f); }));
    c.Add(BoardPicture("hint_marker", "effects", 1.5, 1.5, Backdrop::Cell, [](cairo_t* cr, double, double) { HintMarker(cr); }));
    c.Add(BoardPicture("dir_arrow", "effects", 1, 1, Backdrop::Cell, [](cairo_t* cr, double, double) { DirArrow(cr); }));
    c.Add(BoardPicture("tutorial_hand", "effects", 1.5, 1.5, Backdrop::Cell, [](cairo_t* cr, double, double) { Hand(cr); }));
}

} // namespace art
