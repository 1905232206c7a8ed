// Panels and bars of the screens: popups, dimming, bars, counters, level thumbnails, packs, quests,
// the menu bar and the loading spinner; sizes are layout units.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "art/paint/Catalog.h"
#include "art/paint/Glyphs.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;

// Snow lying along the top edge of a panel, with a few icicles under it.
void SnowCap(cairo_t* cr, double x, double y, double w, unsigned seed)
{
    // A fixed seed keeps the drifts the same from run to run; changing the seed or the number of
    // draws rearranges the whole cap.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<Shape> drifts;
    // Drifts start 20 units in from each end and follow at steps of 26 to 56. A panel 40 units
    // wide or less gets none.
    for (double at = x + 20; at < x + w - 20; at += 26 + u(rng) * 30) {
        const double room = std::min(at - x, x + w - at); // drifts stay on the panel
        // The half width is capped by the distance to the nearer end. With x = 30 the first drift
        // is at 50, so room is 20 and it spans 30 to 70 instead of hanging over the corner.
        drifts.push_back(Ellipse(at, y + 4, std::min(24 + u(rng) * 26, room), 10 + u(rng) * 8));
    }
    const Shape snow = Union(drifts);
    Shadow(cr, snow, 4, 0, 4, Rgba{0, 0.05, 0.2, 0.35});
    FillLinear(cr, snow, {0, y - 18}, {0, y + 18}, {{0, p::white}, {1, p::iceLight}});
    // Icicles keep 50 units from the ends and are painted over the snow. They start at y + 10,
    // within the band of drifts, and their tips reach between y + 24 and y + 46.
    for (double at = x + 50; at < x + w - 50; at += 60 + u(rng) * 70) {
        const double len = 14 + u(rng) * 22, half = 4 + u(rng) * 4;
        FillLinear(cr, Polygon({{at - half, y + 10}, {at + half, y + 10}, {at, y + 10 + len}}), {at - half, 0}, {at + half, 0},
                   {{0, p::iceWhite}, {1, p::ice.WithAlpha(0.8)}});
    }
}

// Shared body of the popups and capped panels. Callers leave a margin around it inside the
// picture, because the shadow spreads past the given rectangle and would be cut off at the
// picture's edge.
void GlassPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba tone)
{
    const Shape body = RoundRect(x, y, w, h, radius);
    Shadow(cr, body, 16, 0, 10, Rgba{0, 0, 0, 0.55});
    FillLinear(cr, body, {0, y}, {0, y + h}, {{0, tone.Lighter(0.12)}, {1, tone.Darker(0.35)}});
    // The speck count follows the area, so panels of different sizes look equally frosty: 592 x
    // 720 gives 35. The clip keeps specks out of the rounded corners.
    Clipped(cr, body, [&] { motif::Frost(cr, x, y, w, h, static_cast<int>(w * h / 12000), 11, 0.14); });
    Stroke(cr, RoundRect(x + 5, y + 5, w - 10, h - 10, radius - 4), 3, p::iceLight.WithAlpha(0.35));
    Stroke(cr, body, 4, p::ice.WithAlpha(0.8));
    Gloss(cr, body, 0.18, 0.18);
}

void Popup(cairo_t* cr, double w, double h)
{
    // The darker inset leaves 150 units free at the top and 110 at the bottom; in a 620 x 760
    // popup it runs from y = 150 to 650. The snow comes last so that it lies over the panel's
    // border.
    GlassPanel(cr, 14, 24, w - 28, h - 40, 42, p::nightHigh);
    const Shape inset = RoundRect(44, 150, w - 88, h - 260, 28);
    Fill(cr, inset, p::nightDeep.WithAlpha(0.35));
    Stroke(cr, inset, 2, p::iceMid.WithAlpha(0.3));
    SnowCap(cr, 30, 26, w - 60, 5);
}

void Ribbon(cairo_t* cr, double w, double h)
{
    // Tails first, then the folds, then the front band that covers where they join. At 520 x 120
    // the band spans y from 7 to 82 and the tails from 36 to 99, so the tails show below it.
    const double band = h * 0.62, y = h * 0.06, tailTop = y + h * 0.24, tailH = band * 0.85;
    for (double side : {-1.0, 1.0}) {
        // The two sides are mirror images: edge is the outer end, notch the cut into it and inner
        // the end hidden behind the front, which starts at 0.1 w, while inner is at 0.17 w.
        const double edge = side < 0 ? 0 : w, inner = side < 0 ? w * 0.17 : w * 0.83, notch = side < 0 ? w * 0.05 : w * 0.95;
        Fill(cr, Polygon({{inner, tailTop}, {edge, tailTop}, {notch, tailTop + tailH / 2}, {edge, tailTop + tailH}, {inner, tailTop + tailH}}),
             p::buttonBlueDeep.Darker(0.25));
        // The small dark triangle links the front's lower corner with the tail behind it, so the
        // ribbon appears folded back.
        const double fold = side < 0 ? w * 0.1 : w * 0.9;
        Fill(cr, Polygon({{fold, y + band}, {inner, y + band}, {inner, tailTop + tailH}}), p::buttonBlueDeep.Darker(0.55));
    }
    const Shape front = Polygon({{w * 0.1, y}, {w * 0.9, y}, {w * 0.9, y + band}, {w * 0.1, y + band}});
    Shadow(cr, front, 6, 0, 5, Rgba{0, 0, 0, 0.45});
    FillLinear(cr, front, {0, y}, {0, y + band}, {{0, p::buttonBlue.Lighter(0.2)}, {1, p::buttonBlueDeep}});
    Gloss(cr, front, 0.5, 0.35);
    Stroke(cr, Polygon({{w * 0.115, y + 7}, {w * 0.885, y + 7}, {w * 0.885, y + band - 7}, {w * 0.115, y + band - 7}}), 2.5,
           p::iceLight.WithAlpha(0.6));
}

void Dim(cairo_t* cr, double w, double h)
{
    // Lightest in the middle and darker outwards. The outer radius of 0.75 h lies beyond the
    // corners: at 720 x 1280 they are 734 units from the centre against 960, so the full 0.8 alpha
    // is not reached inside the picture.
    FillRadial(cr, RoundRect(0, 0, w, h, 0), {w / 2, h / 2}, h * 0.2, h * 0.75,
               {{0, Rgba{0.01, 0.03, 0.09, 0.55}}, {1, Rgba{0.0, 0.01, 0.04, 0.8}}});
}

void Bar(cairo_t* cr, double w, double h, bool top)
{
    // The band overruns the picture by 40 units at the sides and the outer edge. Since that is
    // more than the corner radius of 36, the rounding falls outside and the edge facing the screen
    // stays straight across the full width.
    const Shape band = RoundRect(-40, top ? -40 : 0, w + 80, h + 40, 36);
    FillLinear(cr, band, {0, 0}, {0, h}, {{0, p::nightHigh.WithAlpha(0.92)}, {1, p::night.WithAlpha(0.92)}});
    // The bright line marks the edge towards the screen: the bottom of a top bar, the top of a
    // bottom bar.
    Fill(cr, RoundRect(0, top ? h - 4 : 0, w, 4, 2), p::ice.WithAlpha(0.6));
    if (!top)
        SnowCap(cr, 0, 2, w, 9);
}

void Counter(cairo_t* cr, double w, double h)
{
    // A radius of half the height makes the ends full semicircles.
    const Shape pill = RoundRect(4, 6, w - 8, h - 12, (h - 12) / 2);
    FillLinear(cr, pill, {0, 6}, {0, h - 6}, {{0, p::nightDeep.WithAlpha(0.85)}, {1, p::night.WithAlpha(0.85)}});
    Stroke(cr, pill, 3, p::ice.WithAlpha(0.55));
    // The plus button is centred half the height in from the right, so it follows the pill's round
    // end: at 220 x 72 that is (184, 36) with a radius of 23. Both bars of the plus use the same
    // centre.
    FillLinear(cr, Circle(w - h / 2, h / 2, h * 0.32), {0, h * 0.2}, {0, h * 0.8},
               {{0, p::success.Lighter(0.2)}, {1, p::successDeep}});
    Fill(cr, Union({RoundRect(w - h / 2 - h * 0.18, h / 2 - h * 0.05, h * 0.36, h * 0.1, h * 0.04),
                    RoundRect(w - h / 2 - h * 0.05, h / 2 - h * 0.18, h * 0.1, h * 0.36, h * 0.04)}),
         p::white);
}

// Light and nearly neutral so the game can tint it (locked levels take their own colour). The well
// holds the largest miniature, 8 x 8 squares of 15 units; the number sits above it.
void ThumbBackground(cairo_t* cr, double w, double h)
{
    const Shape card = RoundRect(4, 4, w - 8, h - 10, 22);
    Shadow(cr, card, 5, 0, 4, Rgba{0, 0, 0, 0.45});
    FillLinear(cr, card, {0, 4}, {0, h}, {{0, p::white}, {1, Hex(0xc9dcee)}});
    // The 120 units of the largest miniature plus 8 on each side make 136. On the 160 x 200 card
    // the well spans x from 12 to 148 and y from 52 to 188, leaving the space above for the
    // number.
    Fill(cr, RoundRect(w / 2 - 68, h - 148, 136, 136, 14), Hex(0x9db4cf).WithAlpha(0.5));
    Gloss(cr, card, 0.3, 0.5);
}

void ThumbSquare(cairo_t* cr, double w, double h)
{
    // The half unit inset keeps a soft edge inside the picture. The shade below covers the lower
    // 38 percent and ends on the same line, h - 0.5.
    Fill(cr, RoundRect(0.5, 0.5, w - 1, h - 1, w * 0.22), p::white);
    Fill(cr, RoundRect(0.5, h * 0.62, w - 1, h * 0.38 - 0.5, w * 0.22), Hex(0xdde6f0));
}

// A block in a thumbnail's miniature: a raised round pip, where other tiles are flat squares.
void ThumbBlock(cairo_t* cr, double w, double h)
{
    // The smaller side sets the radius, so the pip stays a circle even in a picture that is not
    // square; at 14 x 14 it is 6.5.
    const double r = std::min(w, h) / 2 - 0.5;
    Fill(cr, Circle(w / 2, h / 2, r), p::white);
    Fill(cr, Ellipse(w / 2, h / 2 + r * 0.45, r * 0.8, r * 0.4), Hex(0xdde6f0));
    Fill(cr, Circle(w / 2, h / 2, r * 0.32), Hex(0xdde6f0));
}

void Card(cairo_t* cr, double w, double h, Rgba tone)
{
    // The body leaves 8 units above and 10 below for the shadow. The pack button clips to this
    // same rectangle and radius, so both have to change together.
    const Shape body = RoundRect(8, 8, w - 16, h - 18, 30);
    Shadow(cr, body, 8, 0, 6, Rgba{0, 0, 0, 0.5});
    FillLinear(cr, body, {0, 8}, {0, h - 10}, {{0, tone.Lighter(0.18)}, {1, tone.Darker(0.3)}});
    Stroke(cr, body, 3, p::ice.WithAlpha(0.6));
    Gloss(cr, body, 0.45, 0.22);
}

void QuestRow(cairo_t* cr, double w, double h)
{
    Card(cr, w, h, p::nightHigh);
    // The well is placed from the height alone, so it keeps its spot at the left when the row gets
    // wider. At 120 high it is centred at (66, 60) with a radius of 43.
    const Shape well = Circle(h / 2 + 6, h / 2, h * 0.36);
    Fill(cr, well, p::nightDeep.WithAlpha(0.55));
    Stroke(cr, well, 3, p::gold.WithAlpha(0.7));
    // Under the row's progress bar: from the text column's left edge, just above the bottom border.
    const Shape track = RoundRect(h + 20, h - 29, w * 0.44, 14, 7);
    Fill(cr, track, p::nightDeep.WithAlpha(0.7));
    Stroke(cr, track, 2, p::iceMid.WithAlpha(0.5));
}

// A glass panel under a snow cap, free inside: the rows it holds start below the cap.
void CappedPanel(cairo_t* cr, double w, double h, unsigned seed)
{
    // seed only varies the snow; the frost inside the glass has its own fixed seed and depends on
    // the size alone.
    GlassPanel(cr, 14, 24, w - 28, h - 40, 36, p::nightHigh);
    SnowCap(cr, 30, 26, w - 60, seed);
}

void MenuBar(cairo_t* cr, double w, double h)
{
    // The bar starts 10 units down, leaving a transparent strip into which the drifts rise above
    // its edge.
    FillLinear(cr, RoundRect(0, 10, w, h - 10, 0), {0, 10}, {0, h}, {{0, p::nightHigh}, {1, p::nightDeep}});
    Fill(cr, RoundRect(0, 10, w, 4, 0), p::ice.WithAlpha(0.7));
    SnowCap(cr, 0, 12, w, 13);
}

// White with soft shading: the menu tints it with its highlight colours.
void MenuButton(cairo_t* cr, double w, double h)
{
    const Shape b = RoundRect(6, 8, w - 12, h - 14, 28);
    Shadow(cr, b, 5, 0, 4, Rgba{0, 0, 0, 0.4});
    FillLinear(cr, b, {0, 8}, {0, h - 6}, {{0, p::white}, {1, Hex(0xc8d6e6)}});
    Gloss(cr, b, 0.45, 0.5);
}

void Spinner(cairo_t* cr, double w, double h)
{
    const double cx = w / 2, cy = h / 2;
    // Ten dots, 36 degrees apart, grow and brighten along the ring, giving it a head and a tail.
    // In a 120 unit picture the radii run from 4.2 to 9.6 and the alpha from 0.25 to 0.925; the
    // largest dot ends 55 units from the centre, inside the 60 available.
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5, r = w * 0.38;
        Fill(cr, Circle(cx + r * std::cos(a), cy + r * std::sin(a), w * (0.035 + 0.005 * i)), p::iceWhite.WithAlpha(0.25 + 0.075 * i));
    }
    Snowflake(cr, cx, cy, w * 0.2, w * 0.045, p::ice);
}

void HelpPanel(cairo_t* cr, double w, double h)
{
    const Shape body = RoundRect(6, 6, w - 12, h - 12, 26);
    FillLinear(cr, body, {0, 0}, {0, h}, {{0, p::nightHigh.WithAlpha(0.85)}, {1, p::night.WithAlpha(0.85)}});
    Stroke(cr, body, 3, p::ice.WithAlpha(0.55));
    // The bulb stands at a fixed distance from the left and scales with the height only, so a
    // wider panel just gains room to its right.
    motif::Bulb(cr, 50, h / 2, h * 0.62, true);
}

// A curtain of northern light: thin rays rising from a wavy base line, fading upwards.
void Aurora(cairo_t* cr, double w, double baseY, Rgba colour, double phase)
{
    // Rays 9 wide are set every 4 units, so neighbours overlap and their alpha adds up to a
    // continuous curtain brighter than a single ray. Starting and ending 10 units outside the
    // picture avoids bare strips at the sides.
    for (double x = -10; x < w + 10; x += 4) {
        // Sines of unrelated wavelengths keep the waves from repeating visibly. phase enters with
        // different factors, so another phase changes the curtain's form instead of merely sliding
        // it. The height stays between 80 and 220 units.
        const double base = baseY + 50 * std::sin(x / 110 + phase) + 22 * std::sin(x / 41 + phase * 2);
        const double height = 150 + 70 * std::sin(x / 73 + phase * 3);
        const double glow = 0.11 + 0.06 * std::sin(x / 29 + phase);
        // Each ray fades out at both ends, with its brightest point at 0.92 of the way down, close
        // to the base line.
        FillLinear(cr, RoundRect(x, base - height, 9, height + 14, 0), {0, base - height}, {0, base + 14},
                   {{0, colour.WithAlpha(0)}, {0.8, colour.WithAlpha(glow)}, {0.92, colour.Lighter(0.4).WithAlpha(glow * 1.3)},
                    {1, colour.WithAlpha(0)}});
    }
}

// Snowy hills under an aurora and stars: behind every screen.
void ScreenBackground(cairo_t* cr, double w, double h)
{
    // Painted from far to near: sky, two curtains, stars, then hills. The fixed star seed keeps
    // the background the same in each run.
    FillLinear(cr, RoundRect(0, 0, w, h, 0), {0, 0}, {0, h}, {{0, p::nightDeep}, {0.55, p::night}, {1, p::nightHigh}});
    Aurora(cr, w, 330, p::success, 0);
    Aurora(cr, w, 420, p::ice, 2.1);
    std::mt19937 rng(21);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 90; ++i) {
        // The stars stay in the upper 70 percent: at 1280 high that ends at y = 896, above the
        // hills.
        const double x = u(rng) * w, y = u(rng) * h * 0.7, r = 0.8 + u(rng) * 2.2;
        // Radii run from 0.8 to 3, so about 18 percent pass 2.6 and become sparkles. Dots take one
        // more random draw than sparkles, so moving this limit also moves the stars that follow.
        if (r > 2.6)
            Sparkle(cr, x, y, r * 3, p::white.WithAlpha(0.8));
        else
            Fill(cr, Circle(x, y, r), p::white.WithAlpha(0.3 + u(rng) * 0.5));
    }
    for (int layer = 0; layer < 2; ++layer) {
        // The second layer sits 90 units lower and is lighter and more opaque, so it reads as the
        // nearer hill and has to be painted second. At 1280 high the bases are 1050 and 1140.
        const double base = h - 230 + layer * 90;
        const Shape hills = [=](cairo_t* c) {
            cairo_move_to(c, 0, h);
            cairo_line_to(c, 0, base + 40);
            cairo_curve_to(c, w * 0.25, base - 50 + layer * 40, w * 0.45, base + 60, w * 0.7, base - 10);
            cairo_curve_to(c, w * 0.85, base - 40, w * 0.95, base + 20, w, base);
            cairo_line_to(c, w, h);
            cairo_close_path(c);
        };
        FillLinear(cr, hills, {0, base - 50}, {0, h},
                   {{0, (layer == 0 ? p::iceMid : p::iceLight).WithAlpha(0.55 + 0.3 * layer)}, {1, p::nightHigh}});
    }
}

} // namespace

// Registers the paint functions, which run later when each picture is rendered. The given sizes
// are the w and h they receive, and several of them place details at fixed offsets, so a changed
// size here calls for a look at the matching function.
void AddPanelArt(Catalog& c)
{
    c.Add(FullScreenPicture("screen_bg", "panels", 720, 1280, ScreenBackground));
    c.Add(FullScreenPicture("panel_dim", "panels", 720, 1280, Dim));
    c.Add(ScreenPicture("popup_panel", "panels", 620, 760, Popup));
    c.Add(ScreenPicture("popup_panel_small", "panels", 560, 360,
                        [](cairo_t* cr, double w, double h) { CappedPanel(cr, w, h, 7); }));
    c.Add(ScreenPicture("popup_ribbon", "panels", 520, 120, Ribbon));
    // The How to Play pages' panel; each page's picture (how to play art) lies on it.
    c.Add(ScreenPicture("tutorial_panel", "panels", 620, 900,
                        [](cairo_t* cr, double w, double h) { CappedPanel(cr, w, h, 17); }));
    c.Add(ScreenPicture("help_panel", "panels", 660, 120, HelpPanel));
    c.Add(ScreenPicture("top_bar", "panels", 720, 140, [](cairo_t* cr, double w, double h) { Bar(cr, w, h, true); }));
    c.Add(ScreenPicture("bottom_bar", "panels", 720, 180, [](cairo_t* cr, double w, double h) { Bar(cr, w, h, false); }));
    c.Add(ScreenPicture("counter_bg", "panels", 220, 72, Counter));
    c.Add(ScreenPicture("loading_spinner", "panels", 120, 120, Spinner));
    c.Add(ScreenPicture("level_thumb_bg", "level select", 160, 200, ThumbBackground));
    c.Add(ScreenPicture("level_thumb_square", "level select", 14, 14, ThumbSquare));
    c.Add(ScreenPicture("level_thumb_block", "level select", 14, 14, ThumbBlock));
    c.Add(ScreenPicture("pack_button", "level select", 640, 150, [](cairo_t* cr, double w, double h) {
        Card(cr, w, h, p::buttonBlueDeep);
        // The flake reaches 70 units around x = 70, past the card's left edge at 8, so it is
        // clipped to the card's body.
        Clipped(cr, RoundRect(8, 8, w - 16, h - 18, 30), [&] { Snowflake(cr, 70, h / 2, 70, 10, p::white.WithAlpha(0.12)); });
        glyph::Inked(cr, [](cairo_t* g, double x, double y, double s, Rgba i) { glyph::Chevron(g, x, y, s, i, true); },
                     w - 60, h / 2 - 4, 70, p::white.WithAlpha(0.9));
    }));
    c.Add(ScreenPicture("quest_board", "quests and menu", 660, 840,
                        [](cairo_t* cr, double w, double h) { CappedPanel(cr, w, h, 5); }));
    c.Add(ScreenPicture("quest_row", "quests and menu", 616, 120, QuestRow));
    c.Add(ScreenPicture("menu_bar_bg", "quests and menu", 720, 130, MenuBar));
    c.Add(ScreenPicture("menu_btn_bg", "quests and menu", 198, 110, MenuButton));
}

} // namespace art
