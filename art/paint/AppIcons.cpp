/*
 * Paints two desktop icons with cairo and writes each as one SVG and three PNG files into a
 * hicolor folder tree. The painters measure in fractions of the width and height they are given,
 * so the same drawing serves every size. The folders are created first, then each painter is
 * passed as a function pointer to the SVG and PNG writers. Errors travel as text, with an empty
 * text for success, and the first one ends the run.
 */
#include "art/paint/AppIcons.h"

#include <cairo-svg.h>

#include <utility>

#include "art/paint/Draw.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"
#include "art/paint/Surface.h"

namespace art {

namespace {

namespace p = palette;

// The night tile both icons stand on.
void Backdrop(cairo_t* cr, double w, double h)
{
    const Shape tile = RoundRect(0, 0, w, h, w * 0.22);
    FillLinear(cr, tile, {0, 0}, {0, h}, {{0, p::nightHigh}, {1, p::nightDeep}});
    // The clip keeps the glow inside the tile: its ellipse is centred at 0.9 of the height with a
    // radius of 0.14, so it reaches 1.04, past the lower edge.
    Clipped(cr, tile, [&] {
        for (auto [x, y] : {std::pair{0.12, 0.12}, {0.85, 0.2}, {0.1, 0.7}, {0.62, 0.08}})
            Fill(cr, Circle(w * x, h * y, w * 0.008), p::white.WithAlpha(0.7));
        Glow(cr, Ellipse(w / 2, h * 0.9, w * 0.6, h * 0.14), w * 0.06, p::ice.WithAlpha(0.4));
    });
}

// A pencil lying from the lower right towards its tip at (tx, ty).
void Pencil(cairo_t* cr, double tx, double ty, double length, double thick)
{
    // The origin moves to the tip and the axes turn by an eighth of a circle, so all that follows
    // is laid out along a straight line from 0 to length. The save and restore keep this from
    // shifting what the caller draws next.
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, -0.785398); // tip to the lower left, body up and to the right
    const double tip = thick * 1.3;
    Shadow(cr, RoundRect(0, -thick / 2, length, thick, thick * 0.2), thick * 0.25, thick * 0.15, thick * 0.2,
           Rgba{0, 0, 0, 0.45});
    Fill(cr, Polygon({{0, 0}, {tip, -thick / 2}, {tip, thick / 2}}), Hex(0xf3d9a4));
    // The lead covers 0.38 of the cone's length. The cone is half a thickness high on each side at
    // its base, so there it is 0.38 * 0.5 = 0.19, and the lead meets its edges exactly.
    Fill(cr, Polygon({{0, 0}, {tip * 0.38, -thick * 0.19}, {tip * 0.38, thick * 0.19}}), p::nightDeep);
    // The parts share the length without gaps. For the map tool's pencil, 0.4 of the icon long and
    // 0.1 thick, the cone takes 0.13, the body 0.18, the white band 0.03 and the end piece 0.06.
    FillLinear(cr, RoundRect(tip, -thick / 2, length - tip - thick * 0.9, thick, 0), {0, -thick / 2}, {0, thick / 2},
               {{0, p::goldLight}, {0.5, p::gold}, {1, p::goldDeep}});
    Fill(cr, RoundRect(length - thick * 0.9, -thick / 2, thick * 0.3, thick, 0), p::white.WithAlpha(0.85));
    Fill(cr, RoundRect(length - thick * 0.6, -thick / 2, thick * 0.6, thick, thick * 0.25), Hex(0xe86a7a));
    cairo_restore(cr);
}

using IconPaint = void (*)(cairo_t*, double, double);

std::string WriteSvg(const std::filesystem::path& file, IconPaint paint)
{
    const double side = 256;
    Surface s(cairo_svg_surface_create(file.c_str(), side, side));
    cairo_svg_surface_set_document_unit(s.get(), CAIRO_SVG_UNIT_PX);
    {
        // The inner scope lets go of the drawing context before the surface is finished.
        Context cr(cairo_create(s.get()));
        paint(cr.get(), side, side);
    }
    // Finishing writes out what is still pending, so the status is read only afterwards; read
    // earlier, it would miss a failure in that last write.
    cairo_surface_finish(s.get());
    const cairo_status_t status = cairo_surface_status(s.get());
    return status == CAIRO_STATUS_SUCCESS ? "" : file.string() + ": cannot write the icon: " + cairo_status_to_string(status);
}

std::string WritePng(const std::filesystem::path& file, IconPaint paint, int side)
{
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    {
        Context cr(cairo_create(s.get()));
        paint(cr.get(), side, side);
    }
    // Completes pending drawing before the pixels are read for the PNG.
    cairo_surface_flush(s.get());
    const cairo_status_t status = cairo_surface_write_to_png(s.get(), file.c_str());
    return status == CAIRO_STATUS_SUCCESS ? "" : file.string() + ": cannot write the icon: " + cairo_status_to_string(status);
}

} // namespace

void PaintGameIcon(cairo_t* cr, double w, double h)
{
    Backdrop(cr, w, h);
    motif::IceCube(cr, w / 2, h * 0.5, w * 0.62);
    // The darker flake goes first and sits w/128 lower, 2 pixels at a size of 256, so it shows as
    // a shadow under the white one.
    Snowflake(cr, w / 2, h * 0.47 + w / 128, w * 0.2, w * 0.035, p::iceShadow.WithAlpha(0.5));
    Snowflake(cr, w / 2, h * 0.47, w * 0.2, w * 0.035, p::white);
    motif::Flame(cr, w * 0.78, h * 0.76, w * 0.28);
    Sparkle(cr, w * 0.22, h * 0.2, w * 0.06, p::white);
}

// A small board being laid out: a grid of cells, two blocks placed, a pencil at work.
void PaintMapToolIcon(cairo_t* cr, double w, double h)
{
    Backdrop(cr, w, h);
    // Three cells of 0.2 make the grid 0.6 of the width, which leaves an equal margin of 0.2 on
    // the left and right.
    const double cell = w * 0.2, left = w * 0.2, top = h * 0.17;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Shape box = RoundRect(left + c * cell + cell * 0.06, top + r * cell + cell * 0.06, cell * 0.88,
                                        cell * 0.88, cell * 0.16);
            Fill(cr, box, p::night.WithAlpha(0.9));
            Stroke(cr, box, w * 0.012, p::ice.WithAlpha(0.55));
        }
    motif::NumberBlock(cr, left + cell * 0.5, top + cell * 0.5, cell * 0.92, 3, false);
    motif::NumberBlock(cr, left + cell * 1.5, top + cell * 2.5, cell * 0.92, 2, false);
    // The tip lands in the last column of the middle row, a cell without a block, and is drawn
    // last so that it lies over the grid.
    Pencil(cr, left + cell * 2.3, top + cell * 1.7, w * 0.4, w * 0.1);
}

std::string WriteAppIcons(const std::filesystem::path& dir)
{
    const std::pair<const char*, IconPaint> icons[] = {{"frostline", PaintGameIcon},
                                                        {"frostline-editor", PaintMapToolIcon}};
    const std::filesystem::path hicolor = dir / "hicolor";
    std::error_code ec;
    // All folders are made before anything is painted, since the writers do not create them.
    // Folders that already exist are no error, so the icons can be written again in place.
    for (const char* size : {"scalable", "48x48", "128x128", "256x256"}) {
        std::filesystem::create_directories(hicolor / size / "apps", ec);
        if (ec)
            return (hicolor / size / "apps").string() + ": cannot create the folder: " + ec.message();
    }
    for (const auto& [name, paint] : icons) {
        std::string error = WriteSvg(hicolor / "scalable/apps" / (std::string(name) + ".svg"), paint);
        for (int side : {48, 128, 256}) {
            const std::string folder = std::to_string(side) + "x" + std::to_string(side);
            // Skips the remaining sizes once one file has failed, so the first error is the one
            // returned.
            if (error.empty())
                error = WritePng(hicolor / folder / "apps" / (std::string(name) + ".png"), paint, side);
        }
        if (!error.empty())
            return error;
    }
    return {};
}

} // namespace art
