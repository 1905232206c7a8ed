#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/paint/Rgba.h"

// Drawing helpers every picture family shares. A Shape only lays down a path; the helpers fill,
// stroke, shade or clip it, so one outline serves its shadow, its body and its highlight.
namespace art {

struct Point {
    double x = 0, y = 0;
};

struct Stop {
    double at = 0;
    Rgba colour;
};

using Shape = std::function<void(cairo_t*)>;

Shape RoundRect(double x, double y, double w, double h, double radius);
Shape Circle(double cx, double cy, double radius);
Shape Ellipse(double cx, double cy, double rx, double ry);
Shape Polygon(std::vector<Point> points);
Shape Star(double cx, double cy, double outer, double inner, int points, double turnDegrees = -90);
// A right-pointing arrow centred on (cx, cy), `length` long, turned by `turnDegrees`.
Shape Arrow(double cx, double cy, double length, double shaftWidth, double headWidth, double headLength,
            double turnDegrees = 0);
Shape Union(std::vector<Shape> shapes);
// Filled where an odd number of the shapes overlap: rings, holes, cut-outs.
Shape EvenOdd(std::vector<Shape> shapes);
Shape TextShape(const std::string& text, double cx, double cy, double size, bool bold = true);

void SetColour(cairo_t* cr, Rgba c);
void Fill(cairo_t* cr, const Shape& shape, Rgba c);
void FillLinear(cairo_t* cr, const Shape& shape, Point from, Point to, std::initializer_list<Stop> stops);
void FillRadial(cairo_t* cr, const Shape& shape, Point centre, double r0, double r1,
                std::initializer_list<Stop> stops);
void Stroke(cairo_t* cr, const Shape& shape, double width, Rgba c);
void StrokeLinear(cairo_t* cr, const Shape& shape, double width, Point from, Point to,
                  std::initializer_list<Stop> stops);

// A blurred copy of the shape, offset by (dx, dy); blur and offsets in user units.
void Shadow(cairo_t* cr, const Shape& shape, double blur, double dx, double dy, Rgba c);
void Glow(cairo_t* cr, const Shape& shape, double blur, Rgba c);
// Runs `paint` clipped to the shape.
void Clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& paint);
// The glassy sheen over the upper part of a shape: white fading out over `share` of its height.
void Gloss(cairo_t* cr, const Shape& shape, double share, double alpha);

// A raised rounded block seen slightly from the front: soft shadow, darker side, lit top face.
struct SlabStyle {
    Rgba top;
    Rgba side;
    double depth = 0;
    double radius = 0;
    double shadowAlpha = 0.45;
    double gloss = 0.55;
};
void Slab(cairo_t* cr, double x, double y, double w, double h, const SlabStyle& style);

struct TextStyle {
    Rgba fill;
    Rgba outline{0, 0, 0, 0};
    double outlineWidth = 0;
    Rgba shadow{0, 0, 0, 0};
    double shadowDy = 0;
    bool bold = true;
    double maxWidth = 0; // when set, the size shrinks until the text fits this width
};
// Text centred on its ink box at (cx, cy).
void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, const TextStyle& style);

// A painted picture laid down with its top left at (x, y), `scale` user units per picture pixel.
void DrawSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale);

void Snowflake(cairo_t* cr, double cx, double cy, double radius, double lineWidth, Rgba c);
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba c);

} // namespace art
