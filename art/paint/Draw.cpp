/*
 * Painting helpers on top of cairo. A Shape is a function that adds its path to a context, so one
 * value can be filled, stroked, clipped or replayed on a second context. The painting functions
 * start a new path, replay the shape and then paint it. Shadow replays it into an alpha mask,
 * blurs that and paints a colour through it; Glow, Slab and Text build on this. Coordinates are in
 * the caller's user space, while the blur works in device pixels.
 */
#include "art/paint/Draw.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

void ApplyStops(cairo_pattern_t* p, std::initializer_list<Stop> stops)
{
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
}

// Takes over the pattern and destroys it. The context holds its own reference from
// cairo_set_source, so the caller must not use or free p afterwards.
void FillWithPattern(cairo_t* cr, const Shape& shape, cairo_pattern_t* p)
{
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // An EvenOdd shape changes the fill rule while it is replayed. Without this reset the next
    // shape filled would inherit it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_destroy(p);
}

// One pass of a running-sum box blur along rows (stride 1) or columns (stride = row stride).
void BoxPass(unsigned char* data, int count, int length, int step, int lineStep, int half)
{
    // Results overwrite the pixels in place, while the running sum still needs the original values
    // behind it, so the line is copied first.
    std::vector<unsigned char> line(static_cast<size_t>(length));
    const int window = 2 * half + 1;
    for (int l = 0; l < count; ++l) {
        unsigned char* base = data + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < length; ++i)
            line[static_cast<size_t>(i)] = base[static_cast<std::ptrdiff_t>(i) * step];
        // The first window is centred on pixel 0. Pixels beyond the ends count as 0, so ink fades
        // towards the border of the mask.
        int sum = 0;
        for (int i = -half; i <= half; ++i)
            sum += (i >= 0 && i < length) ? line[static_cast<size_t>(i)] : 0;
        for (int i = 0; i < length; ++i) {
            // With half 1 the window is 3, and a line of 0 0 255 0 0 becomes 0 85 85 85 0. Moving
            // the window costs one subtraction and one addition, whatever its size.
            base[static_cast<std::ptrdiff_t>(i) * step] = static_cast<unsigned char>(sum / window);
            const int out = i - half, in = i + half + 1;
            if (out >= 0)
                sum -= line[static_cast<size_t>(out)];
            if (in < length)
                sum += line[static_cast<size_t>(in)];
        }
    }
}

// Three box passes each way approximate a gaussian of the given radius.
void BlurA8(cairo_surface_t* s, double radius)
{
    // A radius of 10 gives half 5 and a window of 11, so the three passes spread ink by 15 pixels.
    // The minimum of 1 means that even a tiny radius blurs a little.
    const int half = std::max(1, static_cast<int>(std::lround(radius / 2.0)));
    // Cairo requires a flush before its pixel memory is touched directly and mark_dirty
    // afterwards, or it may work with stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, h, w, 1, stride, half);
        // Columns use the same routine with the roles swapped: the next pixel is one stride away
        // and the next line one byte away.
        BoxPass(data, w, h, stride, 1, half);
    }
    cairo_surface_mark_dirty(s);
}

} // namespace

Shape RoundRect(double x, double y, double w, double h, double radius)
{
    return [=](cairo_t* cr) {
        // The radius is capped at half the shorter side, so 100 by 20 with radius 50 uses 10 and
        // becomes a pill. Radius 0 gives a plain rectangle.
        const double r = std::min({radius, w / 2, h / 2});
        // Without a new sub-path cairo_arc would draw a line from the current point, which would
        // join the separate parts of a Union.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
        cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
        cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
        cairo_close_path(cr);
    };
}

Shape Circle(double cx, double cy, double radius)
{
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
        cairo_close_path(cr);
    };
}

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_close_path(cr);
        // The path survives the restore, but the scale does not. A later stroke therefore keeps an
        // even line width instead of a stretched one. Both radii must be non-zero, as cairo
        // rejects a zero scale.
        cairo_restore(cr);
    };
}

Shape Polygon(std::vector<Point> points)
{
    return [points = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        for (const Point& p : points)
            cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
    };
}

// Corners alternate between the outer and inner radius. Four points without a turn put a corner
// every 45 degrees, with tips at 0, 90, 180 and 270; positive turns go clockwise on screen.
Shape Star(double cx, double cy, double outer, double inner, int points, double turnDegrees)
{
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turnDegrees * kPi / 180 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(v));
}

Shape Arrow(double cx, double cy, double length, double shaftWidth, double headWidth, double headLength,
            double turnDegrees)
{
    const double a = turnDegrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    // The arrow is built round the origin pointing right, then turned and moved. With length 100
    // and head 40 the shaft runs from -50 to 10 and the tip is at 50; a turn of 90 takes the tip
    // to (0, 50), which points down.
    const double x0 = -length / 2, xh = length / 2 - headLength, x1 = length / 2;
    std::vector<Point> local = {{x0, -shaftWidth / 2}, {xh, -shaftWidth / 2}, {xh, -headWidth / 2}, {x1, 0},
                                {xh, headWidth / 2},   {xh, shaftWidth / 2},  {x0, shaftWidth / 2}};
    for (Point& p : local)
        p = {cx + p.x * c - p.y * s, cy + p.x * s + p.y * c};
    return Polygon(std::move(local));
}

// The parts share one path. Under the winding rule, overlaps between parts drawn in the same
// direction fill solid, while a stroke still follows the outline of each part, even inside
// another.
Shape Union(std::vector<Shape> shapes)
{
    return [shapes = std::move(shapes)](cairo_t* cr) {
        for (const Shape& s : shapes)
            s(cr);
    };
}

Shape EvenOdd(std::vector<Shape> shapes)
{
    return [shapes = std::move(shapes)](cairo_t* cr) {
        for (const Shape& s : shapes)
            s(cr);
        // The rule is set for the fill that follows the replay, so an area covered by two of the
        // shapes becomes a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    };
}

Shape TextShape(const std::string& text, double cx, double cy, double size, bool bold)
{
    return [=](cairo_t* cr) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        // Centres the inked box, not the advance or the baseline. With x_bearing 2 and width 40
        // the pen starts at cx - 22 and the ink runs from cx - 20 to cx + 20. Vertically, a word
        // with descenders gets a higher baseline than one without.
        cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
        cairo_text_path(cr, text.c_str());
    };
}

void SetColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Fill(cairo_t* cr, const Shape& shape, Rgba c)
{
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void FillLinear(cairo_t* cr, const Shape& shape, Point from, Point to, std::initializer_list<Stop> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    ApplyStops(p, stops);
    FillWithPattern(cr, shape, p);
}

void FillRadial(cairo_t* cr, const Shape& shape, Point centre, double r0, double r1,
                std::initializer_list<Stop> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(centre.x, centre.y, r0, centre.x, centre.y, r1);
    ApplyStops(p, stops);
    FillWithPattern(cr, shape, p);
}

void Stroke(cairo_t* cr, const Shape& shape, double width, Rgba c)
{
    cairo_new_path(cr);
    shape(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void StrokeLinear(cairo_t* cr, const Shape& shape, double width, Point from, Point to,
                  std::initializer_list<Stop> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    ApplyStops(p, stops);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void Shadow(cairo_t* cr, const Shape& shape, double blur, double dx, double dy, Rgba c)
{
    // The mask is made of device pixels, so the blur is converted too: 4 units at double scale
    // become 8 pixels. Taking the length of the converted vector keeps the result right under
    // rotation.
    double bx = blur, by = 0;
    cairo_user_to_device_distance(cr, &bx, &by);
    const double radius = std::hypot(bx, by);

    // Only the shape's own box (plus the blur's reach) is blurred, not the whole picture.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    shape(cr);
    // Cairo stores the path in device space, so with the matrix reset the extents come back in
    // device pixels.
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_surface_t* target = cairo_get_target(cr);
    // The margin leaves room for the blur to fade out: radius 10 gives 32 pixels, while the ink
    // spreads by 15.
    const double margin = 3 * radius + 2;
    // A vector target (the scalable icon) has no pixel bounds to trim to; its mask is embedded whole.
    const bool pixels = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    const int width = pixels ? cairo_image_surface_get_width(target) : std::numeric_limits<int>::max();
    const int height = pixels ? cairo_image_surface_get_height(target) : std::numeric_limits<int>::max();
    const int left = std::max(0, static_cast<int>(std::floor(x0 - margin)));
    const int top = std::max(0, static_cast<int>(std::floor(y0 - margin)));
    const int right = std::min(width, static_cast<int>(std::ceil(x1 + margin)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(y1 + margin)));
    // A shape entirely off the picture leaves an empty box, and there is nothing to paint.
    if (right <= left || bottom <= top)
        return;

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top);
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // Points pass through these transforms in reverse order: first the shadow's offset, then the
    // caller's matrix, and last the shift that brings the box's corner to the mask's origin.
    cairo_translate(m, -left, -top);
    cairo_transform(m, &matrix);
    cairo_translate(m, dx, dy);
    shape(m);
    cairo_fill(m);
    cairo_destroy(m);
    BlurA8(mask, radius);

    cairo_save(cr);
    // The mask already has its device size and place, so the caller's matrix must not be applied
    // again. The caller's clip stays in force.
    cairo_identity_matrix(cr);
    SetColour(cr, c);
    cairo_mask_surface(cr, mask, left, top);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void Glow(cairo_t* cr, const Shape& shape, double blur, Rgba c) { Shadow(cr, shape, blur, 0, 0, c); }

// Whatever paint changes in the context's state, including further clips, is undone on return.
void Clipped(cairo_t* cr, const Shape& shape, const std::function<void()>& paint)
{
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    paint();
    cairo_restore(cr);
}

void Gloss(cairo_t* cr, const Shape& shape, double share, double alpha)
{
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    const double h = (y1 - y0) * share;
    Clipped(cr, shape, [&] {
        // The ellipse is centred on the top edge, so the clip leaves only its lower half, fading
        // out after share of the height. It is wider than the shape, 124 across for a width of
        // 100, which keeps the sheen from ending short of the sides at the top.
        FillLinear(cr, Ellipse((x0 + x1) / 2, y0, (x1 - x0) * 0.62, h), {0, y0}, {0, y0 + h},
                   {{0, Rgba{1, 1, 1, alpha}}, {1, Rgba{1, 1, 1, 0}}});
    });
}

void Slab(cairo_t* cr, double x, double y, double w, double h, const SlabStyle& s)
{
    // The face is shorter than the body by depth. At height 120 and depth 12 it covers the upper
    // 108, and the lowest strip of the body stays visible as the side. This relies on painting
    // shadow, body and face in that order.
    const double faceH = h - s.depth;
    const Shape body = RoundRect(x, y, w, h, s.radius);
    const Shape face = RoundRect(x, y, w, faceH, s.radius);
    Shadow(cr, body, h * 0.08, 0, h * 0.05, Rgba{0, 0, 0, s.shadowAlpha});
    FillLinear(cr, body, {0, y + faceH * 0.5}, {0, y + h},
               {{0, s.side.Lighter(0.1)}, {1, s.side.Darker(0.25)}});
    FillLinear(cr, face, {0, y}, {0, y + faceH}, {{0, s.top.Lighter(0.35)}, {0.55, s.top}, {1, s.top.Darker(0.12)}});
    Gloss(cr, face, 0.55, s.gloss);
    Clipped(cr, face, [&] {
        Stroke(cr, RoundRect(x + w * 0.01, y + w * 0.01, w * 0.98, faceH - w * 0.02, s.radius * 0.95), w * 0.025,
               Rgba{1, 1, 1, 0.35});
    });
}

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, const TextStyle& style)
{
    if (style.maxWidth > 0) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text.c_str(), &e);
        // The outline adds half its width on either side, hence its full width here. Text
        // measuring 500 without an outline, under a limit of 400, has its size multiplied by 0.8;
        // text that already fits is never enlarged.
        const double inked = e.width + style.outlineWidth;
        if (inked > style.maxWidth)
            size *= style.maxWidth / inked;
    }
    const Shape glyphs = TextShape(text, cx, cy, size, style.bold);
    if (style.shadow.a > 0)
        Shadow(cr, glyphs, size * 0.06, 0, style.shadowDy, style.shadow);
    // The outline is stroked before the fill, so the fill covers its inner half and the letters
    // keep their own thickness.
    if (style.outlineWidth > 0)
        Stroke(cr, glyphs, style.outlineWidth, style.outline);
    Fill(cr, glyphs, style.fill);
}

void DrawSurface(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Snowflake(cairo_t* cr, double cx, double cy, double radius, double lineWidth, Rgba c)
{
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The first arm points straight up and the others follow at 60 degree steps.
        const double a = i * kPi / 3 - kPi / 2;
        const double ux = std::cos(a), uy = std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + ux * radius, cy + uy * radius);
        for (double at : {0.45, 0.7}) {
            const double bx = cx + ux * radius * at, by = cy + uy * radius * at;
            // For radius 100 the twigs start at 45 and 70 along the arm, with lengths 30 and 22.
            // The outer ones end about 86 out along the arm, inside the tip.
            const double len = radius * (at < 0.5 ? 0.3 : 0.22);
            for (double side : {-1.0, 1.0}) {
                const double b = a + side * kPi / 4;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + std::cos(b) * len, by + std::sin(b) * len);
            }
        }
    }
    // All arms and twigs go into one stroke, so a translucent colour does not build up where the
    // lines meet.
    SetColour(cr, c);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba c)
{
    FillRadial(cr, Circle(cx, cy, radius * 0.6), {cx, cy}, 0, radius * 0.6, {{0, c.WithAlpha(c.a * 0.6)}, {1, c.WithAlpha(0)}});
    Fill(cr, Star(cx, cy, radius, radius * 0.18, 4), c);
}

} // namespace art
