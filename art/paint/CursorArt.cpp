// The keyboard's cursor on the board: four corner brackets round a cell, white so that the game can
// tint it (gold while a block is taken), with a dark edge that reads on ice and floor alike.
#include "art/paint/Catalog.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;

// One bracket in the upper left corner; the others are its mirror images.
Shape Bracket(double sx, double sy)
{
    constexpr double kOuter = 0.6, kArm = 0.3, kThick = 0.1;
    const double x0 = -kOuter, y0 = -kOuter;
    return Polygon({{sx * x0, sy * y0}, {sx * (x0 + kArm), sy * y0}, {sx * (x0 + kArm), sy * (y0 + kThick)},
                    {sx * (x0 + kThick), sy * (y0 + kThick)}, {sx * (x0 + kThick), sy * (y0 + kArm)},
                    {sx * x0, sy * (y0 + kArm)}});
}

void KeyCursor(cairo_t* cr)
{
    const Shape brackets = Union({Bracket(1, 1), Bracket(-1, 1), Bracket(1, -1), Bracket(-1, -1)});
    Glow(cr, brackets, 0.06, p::iceWhite.WithAlpha(0.8));
    Shadow(cr, brackets, 0.03, 0.015, 0.025, p::nightDeep.WithAlpha(0.6));
    Stroke(cr, brackets, 0.05, p::ink);
    FillLinear(cr, brackets, {0, -0.6}, {0, 0.6}, {{0, p::white}, {1, p::iceWhite}});
}

} // namespace

void AddCursorArt(Catalog& c)
{
    c.Add(BoardPicture("key_cursor", "effects", 1.4, 1.4, Backdrop::Cell, [](cairo_t* cr, double, double) { KeyCursor(cr); }));
}

} // namespace art
