// The board: floor, cell plate, every tile kind, the played blocks, the cell's overlays and pictures.
#include <array>
#include <string>

#include "art/paint/Catalog.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;

// In parts of a cell: 0.84 leaves (1 - 0.84) / 2 = 0.08 on each side.
constexpr double kBlock = 0.84; // blocks leave a rim of floor around them

// Indexed by n - 1, so n must stay within 1 to 5. The names become part of the picture names.
const std::array<const char*, 5> kNumberNames = {"one", "two", "three", "four", "five"};

// Like the other cell paints here, this draws in cell units around the centre: x and y run from
// -0.5 to 0.5, with y growing downwards.
void Floor(cairo_t* cr)
{
    const Shape tile = RoundRect(-0.46, -0.46, 0.92, 0.92, 0.14);
    FillLinear(cr, tile, {0, -0.46}, {0, 0.46}, {{0, p::floorTop}, {1, p::floorBottom}});
    // The light line's box ends at -0.44 + 0.9 = 0.46, right on the tile's lower edge, so the clip
    // cuts off the outer half of the stroke there.
    Clipped(cr, tile, [&] {
        Stroke(cr, RoundRect(-0.44, -0.44, 0.88, 0.9, 0.13), 0.02, p::white.WithAlpha(0.12));
        motif::Frost(cr, -0.4, -0.4, 0.8, 0.8, 7, 3, 0.18);
    });
    // Drawn outside the clip, so the outline keeps its full width.
    Stroke(cr, tile, 0.012, p::nightDeep.WithAlpha(0.35));
}

// Fills the whole cell with square corners, so that plates side by side leave no gap.
void Plate(cairo_t* cr)
{
    FillLinear(cr, RoundRect(-0.5, -0.5, 1, 1, 0), {0, -0.5}, {0, 0.5}, {{0, p::plate.Lighter(0.04)}, {1, p::plate}});
}

// The body shared by the stop and fire blocks; the caller draws the sign or flame on top
// afterwards.
void KindBlock(cairo_t* cr, Rgba top, Rgba side, bool played)
{
    // The fresh block's box runs from y = -0.43 to 0.43. The played one starts 0.05 lower and is
    // 0.81 high, so it ends at 0.43 too: the top sinks while the lower edge stays in place.
    const double x = -kBlock / 2, y = -kBlock / 2 - 0.01;
    if (played) {
        const Rgba dim = top.Mix(p::plate, 0.62);
        Slab(cr, x, y + 0.05, kBlock, kBlock - 0.03, {dim, dim.Darker(0.35), 0.035, 0.15, 0.3, 0.15});
        // The hollow spans -0.3 to 0.3 across and -0.27 to 0.27 down, so it is centred on the
        // cell, and the gradient covers exactly that height.
        FillLinear(cr, RoundRect(x + 0.12, y + 0.16, kBlock - 0.24, kBlock - 0.3, 0.1), {0, y + 0.16}, {0, y + kBlock - 0.14},
                   {{0, p::plate.Darker(0.2)}, {1, dim.Darker(0.1)}});
        return;
    }
    Slab(cr, x, y, kBlock, kBlock + 0.02, {top, side, 0.09, 0.15, 0.45, 0.55});
}

void NumberTile(cairo_t* cr, int n, bool played) { motif::NumberBlock(cr, 0, 0, kBlock, n, played); }

void StopTile(cairo_t* cr, bool played)
{
    KindBlock(cr, p::stop, p::stopDeep, played);
    // 0.924 is the cosine of 22.5 degrees. With that inner radius the star's inner points fall on
    // the straight lines between its eight outer ones, so the outline is a plain octagon.
    if (played)
        Stroke(cr, Star(0, 0.02, 0.2, 0.2 * 0.924, 8, 22.5), 0.035, p::stopLight.WithAlpha(0.4));
    else
        motif::StopSign(cr, 0, -0.045, 0.25);
}

void FireTile(cairo_t* cr, bool played)
{
    KindBlock(cr, p::fireOrange.Mix(p::fireRed, 0.4), p::fireDeep, played);
    if (played)
        motif::Flame(cr, 0, 0.04, 0.34, 0.35);
    else
        motif::Flame(cr, 0, -0.06, 0.52);
}

// The turn is in degrees and goes to the arrow alone. The plate and the gradient's direction stay
// put, so the light falls the same way on all four tiles.
void DirectionTile(cairo_t* cr, double turn)
{
    const Shape plate = RoundRect(-0.36, -0.36, 0.72, 0.72, 0.12);
    FillLinear(cr, plate, {0, -0.36}, {0, 0.36}, {{0, p::night.WithAlpha(0.55)}, {1, p::nightHigh.WithAlpha(0.55)}});
    Stroke(cr, plate, 0.02, p::iceMid.WithAlpha(0.5));
    const Shape arrow = Arrow(0, 0, 0.56, 0.16, 0.42, 0.24, turn);
    Glow(cr, arrow, 0.06, p::iceMid.WithAlpha(0.9));
    FillLinear(cr, arrow, {-0.28, -0.28}, {0.28, 0.28}, {{0, p::iceWhite}, {1, p::ice}});
    Stroke(cr, arrow, 0.015, p::iceDeep.WithAlpha(0.6));
}

void Claim(cairo_t* cr)
{
    const Shape box = RoundRect(-0.43, -0.43, 0.86, 0.86, 0.13);
    // Even-odd filling of two nested boxes leaves a ring, here (0.9 - 0.78) / 2 = 0.06 wide. The
    // glow thus follows the outline and does not come from the whole area.
    Glow(cr, EvenOdd({RoundRect(-0.45, -0.45, 0.9, 0.9, 0.15), RoundRect(-0.39, -0.39, 0.78, 0.78, 0.1)}), 0.04,
         p::ice.WithAlpha(0.9));
    Fill(cr, box, p::ice.WithAlpha(0.16));
    Stroke(cr, box, 0.035, p::iceWhite.WithAlpha(0.85));
    Snowflake(cr, 0, 0, 0.2, 0.03, p::iceWhite.WithAlpha(0.4));
}

void Miss(cairo_t* cr)
{
    const Shape box = RoundRect(-0.44, -0.44, 0.88, 0.88, 0.14);
    // The same kind of ring as for the claimed cell, but 0.08 wide.
    Glow(cr, EvenOdd({RoundRect(-0.46, -0.46, 0.92, 0.92, 0.16), RoundRect(-0.38, -0.38, 0.76, 0.76, 0.1)}), 0.05,
         p::danger);
    Fill(cr, box, p::danger.WithAlpha(0.22));
    Stroke(cr, box, 0.05, p::danger.Lighter(0.25));
    // Two bars turned 45 degrees either way make the cross. Each shape turns the axes only while
    // it traces its path; cairo does not undo the path on restore, so the bar stays turned when it
    // is filled.
    for (double turn : {45.0, -45.0})
        Fill(cr, [turn](cairo_t* c) {
            cairo_save(c);
            cairo_rotate(c, turn * 3.14159265358979 / 180);
            RoundRect(-0.2, -0.04, 0.4, 0.08, 0.04)(c);
            cairo_restore(c);
        }, p::white.WithAlpha(0.6));
}

// The front face of the board's lower edge, with icicles; cells side by side join into one edge.
void Wall(cairo_t* cr, double w, double h)
{
    // For the 1 by 0.375 picture registered below, top is -0.1875 and the band is 0.1575 high,
    // ending at -0.03. The longest icicle then reaches -0.04 + 0.2 = 0.16, still inside the lower
    // edge at 0.1875. A longer one, or a lower picture, may be cut off.
    const double top = -h / 2, band = h * 0.42;
    FillLinear(cr, RoundRect(-w / 2, top, w, band, 0), {0, top}, {0, top + band},
               {{0, p::plateEdge.Lighter(0.12)}, {1, p::plateEdge.Darker(0.3)}});
    Fill(cr, RoundRect(-w / 2, top, w, 0.015, 0), p::iceLight.WithAlpha(0.35));
    struct Icicle { double x, width, length; };
    // The icicles span -0.405 to 0.365, short of the cell's sides, so none is split where two
    // cells meet. These are fixed cell units that do not scale with w.
    for (const Icicle& ic : {Icicle{-0.36, 0.09, 0.16}, Icicle{-0.2, 0.06, 0.09}, Icicle{-0.04, 0.1, 0.2},
                             Icicle{0.14, 0.07, 0.11}, Icicle{0.32, 0.09, 0.17}}) {
        const double y0 = top + band - 0.01;
        const Shape spike = Polygon({{ic.x - ic.width / 2, y0}, {ic.x + ic.width / 2, y0}, {ic.x + 0.005, y0 + ic.length}});
        FillLinear(cr, spike, {ic.x - ic.width / 2, 0}, {ic.x + ic.width / 2, 0},
                   {{0, p::iceWhite.WithAlpha(0.95)}, {0.6, p::ice.WithAlpha(0.85)}, {1, p::iceDeep.WithAlpha(0.8)}});
    }
    // Comes after the icicles because it hides their roots: it covers -0.06 to -0.01, and they
    // start at -0.04.
    FillLinear(cr, RoundRect(-w / 2, top + band - 0.03, w, 0.05, 0.02), {0, top + band - 0.03}, {0, top + band + 0.02},
               {{0, p::iceWhite}, {1, p::ice}});
}

void RestingStop(cairo_t* cr)
{
    Slab(cr, -0.36, -0.32, 0.72, 0.66, {p::stop, p::stopDeep, 0.09, 0.2, 0.45, 0.5});
    motif::StopSign(cr, 0, -0.045, 0.2);
}

void RestingFire(cairo_t* cr)
{
    // The gradient reaches zero alpha at 0.36, the ellipse's half width, so the scorch fades out
    // at its left and right ends.
    FillRadial(cr, Ellipse(0, 0.18, 0.36, 0.12), {0, 0.18}, 0, 0.36,
               {{0, p::fireDeep.Darker(0.3).WithAlpha(0.9)}, {1, p::fireDeep.WithAlpha(0)}});
    for (double x : {-0.16, 0.0, 0.16})
        Fill(cr, Circle(x, 0.18, 0.05), p::fireOrange.WithAlpha(0.8));
    motif::Flame(cr, 0, -0.12, 0.7);
}

void ScorchedFloor(cairo_t* cr)
{
    // The gradient's radius equals the circle's, so the scorch has faded to nothing at the rim and
    // shows no edge.
    FillRadial(cr, Circle(0, 0, 0.42), {0, 0}, 0, 0.42,
               {{0, p::fireDeep.Darker(0.4).WithAlpha(0.85)}, {0.7, p::fireDeep.WithAlpha(0.4)}, {1, p::fireDeep.WithAlpha(0)}});
    motif::Flame(cr, 0, -0.02, 0.42);
}

void StopSeal(cairo_t* cr)
{
    // Half transparent, so what lies under the seal still shows through.
    Fill(cr, Circle(0, 0, 0.36), p::stopDeep.WithAlpha(0.55));
    Stroke(cr, Circle(0, 0, 0.36), 0.03, p::stopLight.WithAlpha(0.7));
    motif::StopSign(cr, 0, 0, 0.22);
}

// Fixes the size at one cell and the backdrop to Cell for tiles, played blocks and cell pictures
// alike. The wall needs another height and so calls BoardPicture itself.
Picture Cell(std::string name, std::string group, PaintFn paint)
{
    return BoardPicture(std::move(name), std::move(group), 1, 1, Backdrop::Cell, std::move(paint));
}

void AddTile(Catalog& c, int id, std::string name, PaintFn paint)
{
    Picture pic = Cell(std::move(name), "tiles", std::move(paint));
    // Set before the picture is moved into the catalog; pic must not be used after that.
    pic.tileId = id;
    c.Add(std::move(pic));
}

} // namespace

// Registers each picture with its paint function. Most paints work in cell units and ignore the
// size they are given; Wall uses it and is passed directly.
void AddBoardArt(Catalog& c)
{
    c.Add(BoardPicture("cell_bg", "board", 1, 1, Backdrop::Board, [](cairo_t* cr, double, double) { Plate(cr); }));
    c.Add(BoardPicture("grid_floor", "board", 1, 1, Backdrop::Board, [](cairo_t* cr, double, double) { Floor(cr); }));
    Picture wall = BoardPicture("obj_wall", "board", 1, 0.375, Backdrop::Cell, Wall);
    // The offset is -(0.5 + 0.1875) = -0.6875. It counts upwards, against the paint code where y
    // grows downwards, so the negative value puts the wall below its cell.
    wall.offset = {0, -(0.5 + 0.375 / 2)}; // hangs right under its cell, top edge on the cell's lower edge
    c.Add(std::move(wall));

    for (int n = 1; n <= 5; ++n)
        AddTile(c, n, std::string("tile_block_") + kNumberNames[n - 1], [n](cairo_t* cr, double, double) { NumberTile(cr, n, false); });
    AddTile(c, 6, "tile_block_stop", [](cairo_t* cr, double, double) { StopTile(cr, false); });
    AddTile(c, 7, "tile_block_fire", [](cairo_t* cr, double, double) { FireTile(cr, false); });
    AddTile(c, 8, "tile_block_bonsai", [](cairo_t* cr, double, double) { motif::Bonsai(cr, 0, -0.04, 0.8, false, false); });
    // Angles in degrees with 0 pointing right; as y grows downwards, -90 points up. The order
    // matters, since the position gives the id: left 9, top 10, right 11, bottom 12.
    const std::array<std::pair<const char*, double>, 4> dirs = {{{"left", 180}, {"top", -90}, {"right", 0}, {"bottom", 90}}};
    for (int d = 0; d < 4; ++d) {
        const double turn = dirs[d].second;
        AddTile(c, 9 + d, std::string("tile_block_direction_") + dirs[d].first,
                [turn](cairo_t* cr, double, double) { DirectionTile(cr, turn); });
    }
    // The ids go from 12 to 14: no tile is added under 13 here. An id is tied to its picture, so a
    // new tile must not shift the others.
    AddTile(c, 14, "tile_ice", [](cairo_t* cr, double, double) { motif::IceCube(cr, 0, 0, 0.84); });
    AddTile(c, 15, "tile_bonsai", [](cairo_t* cr, double, double) { motif::Bonsai(cr, 0, 0.02, 0.86, true, true); });
    AddTile(c, 16, "tile_fire", [](cairo_t* cr, double, double) { ScorchedFloor(cr); });
    AddTile(c, 17, "tile_stop", [](cairo_t* cr, double, double) { StopSeal(cr); });

    for (int n = 1; n <= 7; ++n) {
        const std::string name = n <= 5 ? kNumberNames[n - 1] : (n == 6 ? "stop" : "fire");
        // The paint function takes n by value, because it may run after the loop has moved on.
        Picture pic = Cell("tile_actived_block_" + name, "played blocks", [n](cairo_t* cr, double, double) {
            if (n <= 5)
                NumberTile(cr, n, true);
            else if (n == 6)
                StopTile(cr, true);
            else
                FireTile(cr, true);
        });
        // Counts from 0, so block one has index 0, stop 5 and fire 6, one less than the tile ids
        // of the same blocks.
        pic.activedIndex = n - 1;
        c.Add(std::move(pic));
    }

    // These pictures get neither a tileId nor an activedIndex.
    c.Add(Cell("tile_fill", "cell pictures", [](cairo_t* cr, double, double) { Claim(cr); }));
    c.Add(Cell("obj_miss", "cell pictures", [](cairo_t* cr, double, double) { Miss(cr); }));
    // Drawn exactly like tile_ice; to keep the two alike, a change of size has to be made in both
    // places.
    c.Add(Cell("obj_ice", "cell pictures", [](cairo_t* cr, double, double) { motif::IceCube(cr, 0, 0, 0.84); }));
    c.Add(Cell("obj_tree", "cell pictures", [](cairo_t* cr, double, double) { motif::Bonsai(cr, 0, 0.04, 0.98, true, false); }));
    c.Add(Cell("obj_stop_block", "cell pictures", [](cairo_t* cr, double, double) { RestingStop(cr); }));
    c.Add(Cell("obj_fire_block", "cell pictures", [](cairo_t* cr, double, double) { RestingFire(cr); }));
}

} // namespace art
