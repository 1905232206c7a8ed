// How to play, one picture per kind: a small board before a move (the swipe shown by the hand and an
// arrow) above the same board after it; and the keys of keyboard play. Sizes are layout units; boards are drawn with the game's own
// tile pictures, so the help always looks like play.
#include <map>
#include <string>
#include <vector>

#include "art/paint/Catalog.h"
#include "art/paint/Palette.h"

namespace art {

namespace {

namespace p = palette;

constexpr double kCell = 96;
constexpr double kWidth = 440, kHeight = 480;

// A board as rows of cell names: "" a hole, "floor" plain floor, otherwise a picture on the floor.
using Board = std::vector<std::vector<std::string>>;

struct Lesson {
    const char* name;
    Board before, after;
    int swipeRow = 0;  // the swiped block; every lesson swipes right
    int swipeColumn = 0;
};

std::vector<Lesson> Lessons()
{
    const std::string f = "floor", ice = "tile_ice";
    return {
        {"howto_numbered", {{"tile_block_two", f, f}}, {{"tile_actived_block_two", ice, ice}}},
        {"howto_stop", {{"tile_block_stop", ice, ice, f}}, {{"tile_actived_block_stop", ice, ice, "tile_stop"}}},
        {"howto_fire", {{"tile_block_fire", ice, ice}}, {{"tile_actived_block_fire", f, "tile_fire"}}},
        {"howto_bonsai", {{"tile_block_three", f, "tile_block_bonsai", f}},
         {{"tile_actived_block_three", ice, "tile_bonsai", ice}}},
        {"howto_direction", {{"tile_block_two", f, "tile_block_direction_bottom"}, {"", "", f}},
         {{"tile_actived_block_two", ice, "tile_block_direction_bottom"}, {"", "", ice}}},
    };
}

// Board pictures are painted in a unit square centred on (0, 0).
void PlaceCell(cairo_t* cr, const PaintFn& paint, double cx, double cy)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, kCell, kCell);
    paint(cr, 1, 1);
    cairo_restore(cr);
}

// The painting functions a lesson uses, copied out of the catalog when the pictures are added.
struct Pictures {
    PaintFn plate, floor, arrow, hand;
    std::map<std::string, PaintFn> tiles;
    PaintFn Find(const std::string& name) const
    {
        auto it = tiles.find(name);
        return it == tiles.end() ? PaintFn() : it->second;
    }
};

PaintFn FromCatalog(const Catalog& c, const std::string& name)
{
    const Picture* pic = c.Find(name);
    return pic ? pic->paint : PaintFn();
}

// The board centred on (cx, cy); returns the centre of cell (row, column).
Point DrawBoard(cairo_t* cr, const Pictures& pics, const Board& board, double cx, double cy, int row, int column)
{
    const double columns = static_cast<double>(board[0].size()), rows = static_cast<double>(board.size());
    const double x0 = cx - (columns - 1) * kCell / 2, y0 = cy - (rows - 1) * kCell / 2;
    for (size_t r = 0; r < board.size(); ++r)
        for (size_t c = 0; c < board[r].size(); ++c) {
            const std::string& name = board[r][c];
            if (name.empty())
                continue;
            const double x = x0 + c * kCell, y = y0 + r * kCell;
            PlaceCell(cr, pics.plate, x, y);
            PlaceCell(cr, pics.floor, x, y);
            if (name != "floor")
                if (PaintFn tile = pics.Find(name))
                    PlaceCell(cr, tile, x, y);
        }
    return {x0 + column * kCell, y0 + row * kCell};
}

void PaintLesson(cairo_t* cr, const Pictures& pics, const Lesson& lesson)
{
    const bool tall = lesson.before.size() > 1;
    const double beforeY = tall ? kCell : kHeight * 0.25, afterY = tall ? kHeight - kCell : kHeight * 0.75;
    const Point block = DrawBoard(cr, pics, lesson.before, kWidth / 2, beforeY, lesson.swipeRow, lesson.swipeColumn);
    PlaceCell(cr, pics.arrow, block.x + kCell, block.y);
    PlaceCell(cr, pics.hand, block.x + kCell * 0.22, block.y + kCell * 0.2);
    const Shape down = Arrow(kWidth / 2, (beforeY + afterY) / 2, tall ? 60 : 90, 22, 60, 34, 90);
    Glow(cr, down, 6, p::gold.WithAlpha(0.7));
    Fill(cr, down, p::gold);
    DrawBoard(cr, pics, lesson.after, kWidth / 2, afterY, 0, 0);
}

// A keycap centred on (cx, cy) with its label.
void Key(cairo_t* cr, double cx, double cy, double w, const std::string& label)
{
    constexpr double kKey = 52;
    Slab(cr, cx - w / 2, cy - kKey / 2, w, kKey, {p::iceWhite, p::iceMid, 7, 10, 0.4, 0.5});
    Text(cr, label, cx, cy - 3, label.size() > 1 ? 20 : 26, {p::ink});
}

// Keyboard play: the cursor on a block, the keys that move, take and swipe it, and undo, restart, hint.
void PaintKeys(cairo_t* cr, const Pictures& pics)
{
    const Board board = {{"tile_block_two", "floor", "floor"}};
    const Point block = DrawBoard(cr, pics, board, kWidth / 2, 76, 0, 0);
    if (PaintFn cursor = pics.Find("key_cursor"))
        PlaceCell(cr, cursor, block.x, block.y);
    const TextStyle note{p::iceLight};
    const double ax = 110, ay = 200;
    Key(cr, ax, ay, 52, "\u2191");
    for (int i = -1; i <= 1; ++i)
        Key(cr, ax + i * 58, ay + 58, 52, i < 0 ? "\u2190" : i == 0 ? "\u2193" : "\u2192");
    Text(cr, "move, swipe", ax, ay + 112, 22, note);
    Key(cr, 320, ay, 130, "Enter");
    Key(cr, 320, ay + 58, 130, "Space");
    Text(cr, "take the block", 320, ay + 112, 22, note);
    const char* labels[] = {"undo", "restart", "hint"};
    const char* keys[] = {"U", "R", "H"};
    for (int i = 0; i < 3; ++i) {
        const double x = kWidth / 2 + (i - 1) * 120;
        Key(cr, x, 400, 52, keys[i]);
        Text(cr, labels[i], x, 452, 22, note);
    }
}

} // namespace

void AddHowToArt(Catalog& c)
{
    Pictures pics;
    pics.plate = FromCatalog(c, "cell_bg");
    pics.floor = FromCatalog(c, "grid_floor");
    pics.arrow = FromCatalog(c, "dir_arrow");
    pics.hand = FromCatalog(c, "tutorial_hand");
    if (!pics.plate || !pics.floor || !pics.arrow || !pics.hand)
        return;
    pics.tiles["key_cursor"] = FromCatalog(c, "key_cursor");
    for (const Lesson& lesson : Lessons())
        for (const Board* board : {&lesson.before, &lesson.after})
            for (const auto& line : *board)
                for (const std::string& name : line)
                    if (!name.empty() && name != "floor")
                        pics.tiles[name] = FromCatalog(c, name);
    for (const Lesson& lesson : Lessons())
        c.Add(ScreenPicture(lesson.name, "how to play", kWidth, kHeight,
                            [pics, lesson](cairo_t* cr, double, double) { PaintLesson(cr, pics, lesson); }));
    c.Add(ScreenPicture("howto_keys", "how to play", kWidth, kHeight,
                        [pics](cairo_t* cr, double, double) { PaintKeys(cr, pics); }));
}

} // namespace art
