#pragma once

#include <cairo.h>

#include <functional>

#include "art/paint/Rgba.h"

// Flat pictograms for buttons and the menu bar, painted in one colour inside a square of side s
// centred on (cx, cy); Inked() gives any of them the drop shadow every button glyph carries.
namespace art::glyph {

using Glyph = std::function<void(cairo_t*, double cx, double cy, double s, Rgba ink)>;

void Undo(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Restart(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Speaker(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool on);
void Note(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool on);
void Chevron(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool right);
void BackArrow(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Play(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Gear(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Question(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void StarGlyph(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Power(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Packs(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void House(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Scroll(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Cross(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Check(cairo_t* cr, double cx, double cy, double s, Rgba ink);
void Film(cairo_t* cr, double cx, double cy, double s, Rgba ink);
// A ball, with speed lines trailing it while full (the reduced-motion setting's two states).
void Motion(cairo_t* cr, double cx, double cy, double s, Rgba ink, bool full);

void Inked(cairo_t* cr, const Glyph& g, double cx, double cy, double s, Rgba ink);

} // namespace art::glyph
