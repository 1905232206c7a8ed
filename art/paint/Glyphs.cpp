/*
 * Builds each pictogram from a few strokes and filled outlines, with every offset and line width a
 * fraction of s, so a glyph keeps its proportions at any size. Line and ArcArrow turn points and
 * angles into the Stroke and Fill calls that the painters share. The painters keep no state
 * between calls, so they can run in any order. Those with an extra flag (Speaker, Note, Chevron,
 * Motion) do not match the Glyph signature and need a small lambda that fixes the flag before they
 * can go through Inked.
 */
#include "art/paint/Glyphs.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art/paint/Draw.h"

namespace art::glyph {

namespace {

constexpr double kPi = std::numbers::pi;

// Strokes an open polyline. At least one point is required, as pts[0] is read unchecked; the
// points move into the shape, which then owns them.
void Line(cairo_t* cr, std::vector<Point> pts, double width, Rgba ink)
{
    Stroke(cr, [pts = std::move(pts)](cairo_t* c) {
        cairo_move_to(c, pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i)
            cairo_line_to(c, pts[i].x, pts[i].y);
    }, width, ink);
}

// An arc from a0 to a1 (radians, clockwise) ending in an arrowhead.
void ArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width, Rgba ink)
{
    Stroke(cr, [=](cairo_t* c) { cairo_arc(c, cx, cy, r, a0, a1); }, width, ink);
    const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
    // This is the derivative of (cos, sin), the tangent for growing angles. At a1 = 0, the
    // rightmost point, it gives (0, 1), which is down the screen and so clockwise.
    const double tx = -std::sin(a1), ty = std::cos(a1); // direction of travel
    const double nx = std::cos(a1), ny = std::sin(a1);
    const double head = width * 1.5;
    // The base straddles the end of the arc and is three line widths across; the tip lies 1.8
    // widths further along the tangent.
    Fill(cr, Polygon({{ex + tx * head * 1.2, ey + ty * head * 1.2}, {ex + nx * head, ey + ny * head},
                      {ex - nx * head, ey - ny * head}}), ink);
}

} // namespace

// The half circle is centred at 0.06 with radius 0.18, so it starts at -0.12 and ends at 0.24,
// exactly the heights of the two straight runs. Changing one of these numbers means changing the
// others. The upper run begins slightly inside the arrowhead, which hides its end.
void Undo(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Stroke(cr, [=](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.2, cy - s * 0.12);
        cairo_line_to(c, cx + s * 0.08, cy - s * 0.12);
        cairo_arc(c, cx + s * 0.08, cy + s * 0.06, s * 0.18, -kPi / 2, kPi / 2);
        cairo_line_to(c, cx - s * 0.12, cy + s * 0.24);
    }, s * 0.1, ink);
    Fill(cr, Polygon({{cx - s * 0.36, cy - s * 0.12}, {cx - s * 0.16, cy - s * 0.3}, {cx - s * 0.16, cy + s * 0.06}}), ink);
}

// Sweeps 306 degrees, from -63 to 243, leaving a 54 degree gap at the top; the head, 0.18 s long,
// takes up most of it.
void Restart(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    ArcArrow(cr, cx, cy, s * 0.26, -kPi * 0.35, kPi * 1.35, s * 0.1, ink);
}

void Speaker(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool on)
{
    // The body is moved left to leave room for the waves or the cross on its right.
    const double x = cx - s * 0.16;
    Fill(cr, Polygon({{x - s * 0.2, cy - s * 0.1}, {x - s * 0.06, cy - s * 0.1}, {x + s * 0.12, cy - s * 0.27},
                      {x + s * 0.12, cy + s * 0.27}, {x - s * 0.06, cy + s * 0.1}, {x - s * 0.2, cy + s * 0.1}}), ink);
    if (on) {
        // Both waves are centred on the wide mouth of the cone and span 45 degrees up and down.
        for (double r : {0.16, 0.3})
            Stroke(cr, [=](cairo_t* c) { cairo_arc(c, x + s * 0.12, cy, s * r, -kPi / 4, kPi / 4); }, s * 0.07, ink);
    } else {
        Line(cr, {{x + s * 0.24, cy - s * 0.12}, {x + s * 0.46, cy + s * 0.12}}, s * 0.08, ink);
        Line(cr, {{x + s * 0.46, cy - s * 0.12}, {x + s * 0.24, cy + s * 0.12}}, s * 0.08, ink);
    }
}

void Motion(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool full)
{
    // The ball moves right to make room for its trail: the middle line runs from cx - 0.46 s to cx
    // - 0.1 s.
    const double bx = full ? cx + s * 0.14 : cx;
    Fill(cr, Circle(bx, cy, s * 0.17), ink);
    if (!full) {
        Stroke(cr, Circle(cx, cy, s * 0.3), s * 0.05, ink);
        return;
    }
    for (int i = -1; i <= 1; ++i) {
        const double y = cy + i * s * 0.14, len = s * (i == 0 ? 0.36 : 0.26);
        Line(cr, {{bx - s * 0.24 - len, y}, {bx - s * 0.24, y}}, s * 0.07, ink);
    }
}

void Note(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool on)
{
    Fill(cr, Ellipse(cx - s * 0.16, cy + s * 0.2, s * 0.12, s * 0.09), ink);
    Fill(cr, Ellipse(cx + s * 0.18, cy + s * 0.14, s * 0.12, s * 0.09), ink);
    Line(cr, {{cx - s * 0.06, cy + s * 0.2}, {cx - s * 0.06, cy - s * 0.24}}, s * 0.07, ink);
    Line(cr, {{cx + s * 0.28, cy + s * 0.14}, {cx + s * 0.28, cy - s * 0.3}}, s * 0.07, ink);
    // The beam's sides match the stems' outer edges: -0.06 - 0.035 = -0.095 on the left and 0.28 +
    // 0.035 = 0.315 on the right. It also covers the tops of both stems.
    Fill(cr, Polygon({{cx - s * 0.095, cy - s * 0.27}, {cx + s * 0.315, cy - s * 0.34}, {cx + s * 0.315, cy - s * 0.2},
                      {cx - s * 0.095, cy - s * 0.13}}), ink);
    if (!on)
        Line(cr, {{cx - s * 0.34, cy - s * 0.34}, {cx + s * 0.36, cy + s * 0.36}}, s * 0.08, ink);
}

void Chevron(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool right)
{
    // Mirrors the x offsets, so the tip is at +0.14 s or -0.14 s.
    const double d = right ? 1 : -1;
    Line(cr, {{cx - d * s * 0.1, cy - s * 0.24}, {cx + d * s * 0.14, cy}, {cx - d * s * 0.1, cy + s * 0.24}}, s * 0.12, ink);
}

void BackArrow(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    const Shape a = Arrow(cx, cy, s * 0.56, s * 0.14, s * 0.44, s * 0.24, 180);
    // Stroking the same outline that is then filled thickens the arrow by half the line width all
    // round; Play and StarGlyph do likewise.
    Stroke(cr, a, s * 0.05, ink);
    Fill(cr, a, ink);
}

void Play(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    // The box reaches further right than left, but the triangle's centroid is only 0.02 s from cx,
    // so it looks centred.
    const Shape tri = Polygon({{cx - s * 0.18, cy - s * 0.28}, {cx + s * 0.3, cy}, {cx - s * 0.18, cy + s * 0.28}});
    Stroke(cr, tri, s * 0.08, ink);
    Fill(cr, tri, ink);
}

void Gear(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    std::vector<Point> teeth;
    for (int i = 0; i < 32; ++i) {
        // Four points make one tooth, two on the outer radius and two on the inner, so 32 points
        // give eight teeth. For example, i = 0 and 1 are outer, 2 and 3 inner.
        const double a = i * kPi / 16, r = (i % 4 < 2) ? s * 0.36 : s * 0.27;
        teeth.push_back({cx + r * std::cos(a + kPi / 32), cy + r * std::sin(a + kPi / 32)});
    }
    Fill(cr, EvenOdd({Polygon(std::move(teeth)), Circle(cx, cy, s * 0.12)}), ink);
}

void Question(cairo_t* cr, double cx, double cy, double s, Rgba ink) { Fill(cr, TextShape("?", cx, cy, s * 0.72), ink); }

void StarGlyph(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    // Moved down a little because a five-pointed star standing upright reaches 0.38 s above its
    // centre but only about 0.31 s below.
    const Shape star = Star(cx, cy + s * 0.03, s * 0.38, s * 0.17, 5);
    Stroke(cr, star, s * 0.06, ink);
    Fill(cr, star, ink);
}

void Power(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    // The arc leaves about 65 degrees open at the top, and the bar passes through that gap.
    Stroke(cr, [=](cairo_t* c) { cairo_arc(c, cx, cy + s * 0.03, s * 0.26, -kPi * 0.32, kPi * 1.32); }, s * 0.1, ink);
    Line(cr, {{cx, cy - s * 0.34}, {cx, cy - s * 0.04}}, s * 0.1, ink);
}

void Packs(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    // Two tiles and one gap span 0.56 s, so the grid starts 0.28 s before the centre on both axes.
    const double q = s * 0.25, g = s * 0.06;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            Fill(cr, RoundRect(cx - q - g / 2 + c * (q + g), cy - q - g / 2 + r * (q + g), q, q, q * 0.25), ink);
}

void House(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Fill(cr, Polygon({{cx, cy - s * 0.36}, {cx + s * 0.38, cy - s * 0.02}, {cx - s * 0.38, cy - s * 0.02}}), ink);
    // The walls begin 0.04 s above the roof's base, so no seam shows. The door ends level with the
    // walls at 0.32 s; a part reaching outside them would be painted instead of cut out.
    Fill(cr, EvenOdd({RoundRect(cx - s * 0.26, cy - s * 0.06, s * 0.52, s * 0.38, s * 0.04),
                      RoundRect(cx - s * 0.07, cy + s * 0.1, s * 0.14, s * 0.22, s * 0.03)}), ink);
}

void Scroll(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Stroke(cr, RoundRect(cx - s * 0.26, cy - s * 0.34, s * 0.52, s * 0.68, s * 0.08), s * 0.07, ink);
    for (int i = 0; i < 3; ++i) {
        const double y = cy - s * 0.16 + i * s * 0.16;
        Line(cr, {{cx - s * 0.14, y}, {cx - s * 0.08, y + s * 0.05}, {cx, y - s * 0.05}}, s * 0.05, ink);
        Line(cr, {{cx + s * 0.05, y}, {cx + s * 0.16, y}}, s * 0.05, ink);
    }
}

void Cross(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Line(cr, {{cx - s * 0.2, cy - s * 0.2}, {cx + s * 0.2, cy + s * 0.2}}, s * 0.12, ink);
    Line(cr, {{cx + s * 0.2, cy - s * 0.2}, {cx - s * 0.2, cy + s * 0.2}}, s * 0.12, ink);
}

void Check(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Line(cr, {{cx - s * 0.24, cy + s * 0.0}, {cx - s * 0.07, cy + s * 0.18}, {cx + s * 0.26, cy - s * 0.18}}, s * 0.13, ink);
}

void Film(cairo_t* cr, double cx, double cy, double s, Rgba ink)
{
    Fill(cr, RoundRect(cx - s * 0.36, cy - s * 0.24, s * 0.5, s * 0.48, s * 0.08), ink);
    // Starts 0.02 s past the body's right edge, so a thin gap separates the two pieces.
    Fill(cr, Polygon({{cx + s * 0.16, cy - s * 0.06}, {cx + s * 0.38, cy - s * 0.2}, {cx + s * 0.38, cy + s * 0.2},
                      {cx + s * 0.16, cy + s * 0.06}}), ink);
}

// Calls the glyph twice, first lower and in dark blue, then in its own colour on top. The shadow's
// alpha is scaled by the ink's, so both fade together: ink at 0.5 gives 0.175. An empty g throws
// std::bad_function_call.
void Inked(cairo_t* cr, const Glyph& g, double cx, double cy, double s, Rgba ink)
{
    g(cr, cx, cy + s * 0.04, s, Rgba{0, 0.05, 0.2, 0.35 * ink.a});
    g(cr, cx, cy, s, ink);
}

} // namespace art::glyph
