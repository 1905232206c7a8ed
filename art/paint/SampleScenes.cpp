/*
 * Composes sample scenes on one cairo context from catalog pictures. Everything but text goes
 * through Centred, which renders a picture on first use and keeps the surface in the cache for
 * later draws. Board places pictures by row and column, PlayScreen by layout point through Layout,
 * and PopupScreen paints over a finished PlayScreen. PlayScreen sets the origin and unit that
 * Layout reads, so it has to come first.
 */
#include "art/paint/SampleScenes.h"

#include "art/paint/Draw.h"
#include "art/paint/Painter.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

const char* TileName(char code)
{
    switch (code) {
    case '1': return "tile_block_one";
    case '2': return "tile_block_two";
    case '3': return "tile_block_three";
    case 'a': return "tile_actived_block_three";
    case 'S': return "tile_block_stop";
    case 'F': return "tile_block_fire";
    case 'B': return "tile_block_bonsai";
    case '>': return "tile_block_direction_right";
    case 'i': return "obj_ice";
    case 'T': return "obj_tree";
    case 'f': return "obj_fire_block";
    default: return nullptr;
    }
}

} // namespace

void SampleScenes::Centred(const std::string& name, double cx, double cy, double scale)
{
    auto it = cache.find(name);
    if (it == cache.end()) {
        const Picture* p = catalog.Find(name);
        // A name the catalog lacks draws nothing, and the rest of the scene still appears.
        if (!p)
            return;
        it = cache.emplace(name, Painter::Render(*p)).first;
    }
    cairo_surface_t* s = it->second.get();
    const double w = cairo_image_surface_get_width(s) * scale, h = cairo_image_surface_get_height(s) * scale;
    DrawSurface(cr, s, cx - w / 2, cy - h / 2, scale);
}

void SampleScenes::Layout(const std::string& name, double lx, double ly)
{
    Centred(name, ox + lx * unit, oy + ly * unit, unit / kScreenPixelsPerUnit);
}

void SampleScenes::Board(double x, double y, double cell)
{
    // A space is a hole and a dot a bare floor: TileName returns null for both, but only the dot
    // gets cell_bg and grid_floor.
    static const char* rows[kRows] = {"3.i>.", "f.iT ", "S.B.F", " 1a.2"};
    const double scale = cell / kBoardPixelsPerUnit;
    auto at = [&](double row, double column, const std::string& name) {
        Centred(name, x + (column + 0.5) * cell, y + (row + 0.5) * cell, scale);
    };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (rows[r][c] == ' ')
                continue;
            at(r, c, "cell_bg");
            at(r, c, "grid_floor");
            // Only a cell with nothing below it gets a wall; in row 0 that is column 4. The wall's
            // centre lies 0.1875 cell under the floor's lower edge, so a picture 0.375 cell high
            // hangs exactly from that edge.
            if (r + 1 == kRows || rows[r + 1][c] == ' ')
                at(r + 0.5 + 0.375 / 2, c, "obj_wall");
        }
    // A second pass, so that no floor or wall is painted over a tile that reaches past its cell.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (const char* name = TileName(rows[r][c]))
                at(r, c, name);
    at(0, 4, "tile_fill");
    at(2, 0, "hint_marker");
    // A pressed two-block with its two pieces popped up, 0.17 apart.
    for (int k = 0; k < 2; ++k) {
        // The row goes from 2.7 to 2.53, so the second piece sits higher and, drawn later, covers
        // the first one's face.
        at(3 - 0.3 - k * 0.17, 4, "ice_piece_bottom");
        at(3 - 0.3 - k * 0.17, 4, "ice_piece_top");
    }
    at(1, 1, "fire_piece");
    at(0, 1, "dir_arrow");
    at(3, 1, "tutorial_hand");
}

void SampleScenes::PlayScreen(double x, double y, double scale)
{
    ox = x;
    oy = y;
    unit = scale;
    Layout("screen_bg", 360, 640);
    Layout("top_bar", 360, 70);
    Layout("counter_bg", 590, 70);
    Layout("icon_coin", 518, 70);
    Layout("btn_sound_on", 80, 70);
    Layout("help_panel", 360, 250);
    Text(cr, "Level 1", x + 360 * scale, y + 72 * scale, 40 * scale, {palette::white, palette::ink, 4 * scale});
    // Five cells of 120 units take 600 of the 720, leaving 60 on each side.
    Board(x + 60 * scale, y + 390 * scale, 120 * scale);
    Layout("bottom_bar", 360, 1190);
    const char* buttons[] = {"btn_undo", "btn_restart", "btn_hint", "btn_exit"};
    for (int i = 0; i < 4; ++i)
        Layout(buttons[i], 135 + i * 150, 1190);
    Layout("hint_badge", 435 + 10, 1145);
    Text(cr, "3", x + 445 * scale, y + 1145 * scale, 26 * scale, {palette::white});
}

void SampleScenes::PopupScreen(double x, double y, double scale)
{
    PlayScreen(x, y, scale);
    Layout("panel_dim", 360, 640);
    Layout("popup_panel", 360, 640);
    Layout("popup_ribbon", 360, 300);
    Text(cr, "Complete!", x + 360 * scale, y + 292 * scale, 46 * scale, {palette::white, palette::ink, 5 * scale});
    Layout("reward_coin", 360, 520);
    Layout("btn_previous", 200, 880);
    Layout("btn_home", 360, 880);
    Layout("btn_next", 520, 880);
}

} // namespace art
