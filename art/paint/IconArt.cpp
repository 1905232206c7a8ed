// Buttons, icons and marks of the screens; sizes are layout units of the 720 x 1280 canvas.
#include <string>
#include <vector>

#include "art/paint/Catalog.h"
#include "art/paint/Glyphs.h"
#include "art/paint/Motifs.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;
using glyph::Glyph;

// A glossy raised button filling (w, h); returns the centre of its face.
Point ButtonBody(cairo_t* cr, double w, double h, Rgba colour, double roundness)
{
    // The glyphs go on the returned face centre, not the picture's centre, because the visible
    // side below the face takes up depth. For a 120 x 120 button pad is 7.2 and depth 9.6, so the
    // slab is 105.6 high and the face centre lies at y = 7.2 + 96 / 2 = 55.2 instead of 60.
    const double pad = h * 0.06, depth = h * 0.08;
    Slab(cr, pad, pad, w - 2 * pad, h - 2 * pad, {colour, colour.Darker(0.45), depth, (h - 2 * pad) * roundness, 0.5, 0.5});
    return {w / 2, pad + (h - 2 * pad - depth) / 2};
}

// One row of the table that AddIconArt turns into square buttons. The name is a bare pointer, so
// it has to point to text that outlives the catalog, as string literals do.
struct RoundButton {
    const char* name;
    Rgba colour;
    Glyph glyph;
};

std::vector<RoundButton> RoundButtons()
{
    using namespace glyph;
    const Rgba blue = p::buttonBlue, grey = p::grey, red = p::danger.Darker(0.05), gold = p::gold.Darker(0.05);
    const Rgba orange = p::fireOrange;
    // A Glyph takes five arguments, while these drawing functions need a flag as well. Each helper
    // wraps one and captures the flag by value, because the returned closure is called long after
    // the helper's parameter is gone.
    auto speaker = [](bool on) -> Glyph { return [on](cairo_t* c, double x, double y, double s, Rgba i) { Speaker(c, x, y, s, i, on); }; };
    auto note = [](bool on) -> Glyph { return [on](cairo_t* c, double x, double y, double s, Rgba i) { Note(c, x, y, s, i, on); }; };
    auto chevron = [](bool right) -> Glyph { return [right](cairo_t* c, double x, double y, double s, Rgba i) { Chevron(c, x, y, s, i, right); }; };
    auto motion = [](bool full) -> Glyph { return [full](cairo_t* c, double x, double y, double s, Rgba i) { Motion(c, x, y, s, i, full); }; };
    // The ink colour is left unnamed because the bulb brings its own colours, so the white passed
    // by AddIconArt has no effect here. With s = 86.4 the bulb is 77.8 high and sits 3.5 units
    // lower.
    auto bulb = [](bool lit) -> Glyph { return [lit](cairo_t* c, double x, double y, double s, Rgba) { motif::Bulb(c, x, y + s * 0.04, s * 0.9, lit); }; };
    // On/off pairs share one glyph and differ in its flag and, for hint, sound and music, in a
    // grey body. The two motion buttons both stay blue, so only the glyph tells them apart.
    return {{"btn_undo", blue, Undo},        {"btn_restart", blue, Restart},   {"btn_hint", orange, bulb(true)},
            {"btn_hint_empty", grey, bulb(false)}, {"btn_sound_on", blue, speaker(true)}, {"btn_sound_off", grey, speaker(false)},
            {"btn_music_on", blue, note(true)}, {"btn_music_off", grey, note(false)}, {"btn_back", blue, BackArrow},
            {"btn_previous", blue, chevron(false)}, {"btn_next", blue, chevron(true)},
            {"btn_tutorial", blue, Question},  {"btn_rate", gold, StarGlyph},    {"btn_exit", red, Power},
            {"btn_home", blue, House},
            {"btn_close", red, Cross},
            {"btn_motion_full", blue, motion(true)}, {"btn_motion_reduced", blue, motion(false)}};
}

void MenuIcon(Catalog& c, const char* name, Glyph g)
{
    // The glyph is sized by the full width and centred on the picture itself, since there is no
    // button body whose depth would shift it.
    c.Add(ScreenPicture(name, "menu icons", 80, 80,
                        [g](cairo_t* cr, double w, double h) { glyph::Inked(cr, g, w / 2, h / 2, w, p::white); }));
}

void Lock(cairo_t* cr, double w, double h)
{
    const double cx = w / 2;
    // cairo_arc raises an end angle that is below the start angle by a full turn, so going from pi
    // to 0 runs over the top, as y points down. The legs reach down to 0.5 h, past the body's top
    // at 0.44 h, so the body has to be painted afterwards to cover their ends.
    Stroke(cr, [=](cairo_t* c) { cairo_arc(c, cx, h * 0.4, w * 0.2, 3.14159265, 0); cairo_line_to(c, cx + w * 0.2, h * 0.5); cairo_move_to(c, cx - w * 0.2, h * 0.4); cairo_line_to(c, cx - w * 0.2, h * 0.5); },
           w * 0.1, p::grey.Lighter(0.3));
    Slab(cr, w * 0.18, h * 0.44, w * 0.64, h * 0.48, {p::gold, p::goldDeep, h * 0.06, w * 0.1, 0.5, 0.5});
    Fill(cr, Circle(cx, h * 0.63, w * 0.06), p::goldDeep.Darker(0.4));
    Fill(cr, RoundRect(cx - w * 0.025, h * 0.63, w * 0.05, h * 0.12, w * 0.02), p::goldDeep.Darker(0.4));
}

void Seal(cairo_t* cr, double w, double h, Rgba colour, bool stamp)
{
    const double cx = w / 2, cy = h / 2, r = w * 0.42;
    // The star must come before the disc. Its inner radius of 0.98 r hides beneath the disc and
    // only the 16 tips show; at 1.12 r they reach 0.47 w from the centre, still inside the
    // picture.
    if (stamp)
        Fill(cr, Star(cx, cy, r * 1.12, r * 0.98, 16), p::gold);
    Shadow(cr, Circle(cx, cy, r), r * 0.1, 0, r * 0.08, Rgba{0, 0, 0, 0.4});
    FillLinear(cr, Circle(cx, cy, r), {cx, cy - r}, {cx, cy + r}, {{0, colour.Lighter(0.25)}, {1, colour.Darker(0.3)}});
    Stroke(cr, Circle(cx, cy, r * 0.86), w * 0.03, p::white.WithAlpha(0.6));
    Gloss(cr, Circle(cx, cy, r), 0.5, 0.4);
    glyph::Inked(cr, glyph::Check, cx, cy, w * 0.9, p::white);
}

// Backdrop of the reward pictures, to be painted before their subject. The glow reaches zero alpha
// exactly at w / 2, so no edge shows at the picture's border.
void RewardRays(cairo_t* cr, double w, double h, Rgba colour)
{
    FillRadial(cr, Circle(w / 2, h / 2, w / 2), {w / 2, h / 2}, 0, w / 2, {{0, colour.WithAlpha(0.55)}, {1, colour.WithAlpha(0)}});
    Fill(cr, Star(w / 2, h / 2, w * 0.5, w * 0.12, 8, 0), colour.WithAlpha(0.25));
}

void Badge(cairo_t* cr, double w, double h)
{
    // The radius leaves room for the white outline, which is centred on the circle's edge: at 44
    // units, 19.4 plus half of the 3.1 wide stroke is 20.9, inside the 22 available.
    const Shape b = Circle(w / 2, h / 2, w * 0.44);
    Shadow(cr, b, w * 0.06, 0, w * 0.05, Rgba{0, 0, 0, 0.45});
    FillLinear(cr, b, {0, 0}, {0, h}, {{0, p::danger.Lighter(0.2)}, {1, p::danger.Darker(0.3)}});
    Stroke(cr, b, w * 0.07, p::white);
}

} // namespace

// Registers paint functions and draws nothing itself: Painter calls them later, possibly several
// at once on different threads, so they must not share changeable state. Each name becomes a file
// name there, so it has to be unique across the whole catalog.
void AddIconArt(Catalog& c)
{
    // The table is a temporary that dies with the loop, hence the capture of b by value. Capturing
    // the reference would leave the paint function with a dangling row.
    for (const RoundButton& b : RoundButtons())
        c.Add(ScreenPicture(b.name, "buttons", 120, 120, [b](cairo_t* cr, double w, double h) {
            const Point face = ButtonBody(cr, w, h, b.colour, 0.32);
            glyph::Inked(cr, b.glyph, face.x, face.y, w * 0.72, p::white);
        }));
    c.Add(ScreenPicture("btn_play", "buttons", 300, 120, [](cairo_t* cr, double w, double h) {
        // The glyph is sized from the height because this button is wide: 0.8 of 120 gives 96,
        // which fits the face, while the 0.72 of the width used above would give 216.
        const Point face = ButtonBody(cr, w, h, p::success.Darker(0.1), 0.5);
        glyph::Inked(cr, glyph::Play, face.x, face.y, h * 0.8, p::white);
    }));
    const std::vector<std::pair<const char*, Rgba>> pills = {
        {"btn_bg_blue", p::buttonBlue}, {"btn_bg_green", p::success.Darker(0.1)}, {"btn_bg_grey", p::grey}};
    for (const auto& [name, colour] : pills) {
        // A plain copy, since not every C++ standard lets a lambda capture a structured binding,
        // and the paint function outlives the pills table anyway.
        const Rgba col = colour;
        c.Add(ScreenPicture(name, "button backgrounds", 240, 96,
                            [col](cairo_t* cr, double w, double h) { ButtonBody(cr, w, h, col, 0.5); }));
    }

    c.Add(ScreenPicture("icon_coin", "icons", 64, 64, [](cairo_t* cr, double w, double h) { motif::Coin(cr, w / 2, h / 2, w * 0.42); }));
    c.Add(ScreenPicture("icon_hint", "icons", 64, 64, [](cairo_t* cr, double w, double h) { motif::Bulb(cr, w / 2, h / 2 + h * 0.04, h * 0.95, true); }));
    c.Add(ScreenPicture("icon_video", "icons", 64, 64, [](cairo_t* cr, double w, double h) {
        Slab(cr, w * 0.04, h * 0.1, w * 0.92, h * 0.8, {p::stop, p::stopDeep, h * 0.06, w * 0.16, 0.4, 0.5});
        glyph::Inked(cr, glyph::Film, w / 2, h * 0.46, w * 0.7, p::white);
    }));
    c.Add(ScreenPicture("icon_lock", "icons", 72, 72, Lock));
    c.Add(ScreenPicture("mark_completed", "icons", 64, 64, [](cairo_t* cr, double w, double h) { Seal(cr, w, h, p::success, false); }));
    c.Add(ScreenPicture("mark_claimed", "icons", 110, 110, [](cairo_t* cr, double w, double h) { Seal(cr, w, h, p::successDeep, true); }));
    c.Add(ScreenPicture("hint_badge", "icons", 44, 44, Badge));
    c.Add(ScreenPicture("badge_warning", "icons", 44, 44, [](cairo_t* cr, double w, double h) {
        Badge(cr, w, h);
        Text(cr, "!", w / 2, h / 2, h * 0.6, {p::white});
    }));
    c.Add(ScreenPicture("icon_star", "icons", 80, 80, [](cairo_t* cr, double w, double h) {
        const Shape star = Star(w / 2, h * 0.53, w * 0.46, w * 0.21, 5);
        Shadow(cr, star, w * 0.04, 0, w * 0.04, Rgba{0, 0, 0, 0.45});
        FillLinear(cr, star, {0, 0}, {0, h}, {{0, p::goldLight}, {0.5, p::gold}, {1, p::goldDeep}});
        Stroke(cr, star, w * 0.03, p::goldDeep);
        Gloss(cr, star, 0.5, 0.5);
    }));
    c.Add(ScreenPicture("reward_coin", "icons", 120, 120, [](cairo_t* cr, double w, double h) {
        RewardRays(cr, w, h, p::gold);
        motif::Coin(cr, w * 0.36, h * 0.58, w * 0.22);
        motif::Coin(cr, w * 0.64, h * 0.58, w * 0.22);
        // Painted last so that the larger coin lies over the two below it, which already overlap
        // each other: their centres are 0.28 w apart and their radii add up to 0.44 w.
        motif::Coin(cr, w * 0.5, h * 0.42, w * 0.25);
    }));
    c.Add(ScreenPicture("reward_hint", "icons", 120, 120, [](cairo_t* cr, double w, double h) {
        RewardRays(cr, w, h, p::fireYellow);
        motif::Bulb(cr, w / 2, h * 0.52, h * 0.78, true);
    }));
    c.Add(ScreenPicture("reward_video", "icons", 120, 120, [](cairo_t* cr, double w, double h) {
        RewardRays(cr, w, h, p::stopLight);
        Slab(cr, w * 0.16, h * 0.22, w * 0.68, h * 0.56, {p::stop, p::stopDeep, h * 0.06, w * 0.1, 0.4, 0.5});
        // 0.47 h is the centre of the slab's face without its side: 0.22 + (0.56 - 0.06) / 2.
        glyph::Inked(cr, glyph::Play, w / 2, h * 0.47, w * 0.5, p::white);
    }));

    MenuIcon(c, "icon_settings", glyph::Gear);
    MenuIcon(c, "icon_pack", glyph::Packs);
    MenuIcon(c, "icon_home", glyph::House);
    MenuIcon(c, "icon_quest", glyph::Scroll);
}

} // namespace art
