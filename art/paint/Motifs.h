#pragma once

#include <cairo.h>

#include "art/paint/Rgba.h"

// The game's recurring figures, drawn the same way on the board, on buttons, on the icon and in ads.
// Each is centred on (cx, cy) and scales with `size` (its overall height unless said otherwise).
namespace art::motif {

void Flame(cairo_t* cr, double cx, double cy, double size, double alpha = 1);
void StopSign(cairo_t* cr, double cx, double cy, double radius);
void IceCube(cairo_t* cr, double cx, double cy, double size);
void Bonsai(cairo_t* cr, double cx, double cy, double size, bool grown, bool frosted);
void Coin(cairo_t* cr, double cx, double cy, double radius);
void Bulb(cairo_t* cr, double cx, double cy, double size, bool lit);
// A numbered ice block; `played` is the sunk, emptied look after its pieces have gone.
void NumberBlock(cairo_t* cr, double cx, double cy, double size, int number, bool played);
Rgba NumberColour(int number);
// Light frost specks scattered over a rectangle, the same for the same seed.
void Frost(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed, double alpha);

} // namespace art::motif
