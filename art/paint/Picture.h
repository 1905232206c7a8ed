#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "art/paint/Draw.h"

namespace art {

constexpr int kBoardPixelsPerUnit = 128; // one board cell
constexpr int kScreenPixelsPerUnit = 2;  // layout pictures are painted at twice the 720 x 1280 canvas

// What a picture is shown over on the contact sheet, i.e. where the game draws it.
enum class Backdrop { Board, Cell, Screen };

// One picture the game uses. Board pictures are painted in cell units with the origin on the cell's
// centre; screen pictures in layout units with the origin at the top left.
struct Picture {
    std::string name;
    std::string group;
    bool board = false;
    double width = 0, height = 0; // in cells (board) or layout units (screen)
    int pixelsPerUnit = 1;
    Backdrop backdrop = Backdrop::Screen;
    Point offset;                 // board only: picture centre from the cell centre, world units, y up
    int tileId = 0;               // the tile id whose `spriteTile` this is, 0 for none
    int activedIndex = -1;        // the `spriteTileActived` position this fills, -1 for none
    std::function<void(cairo_t*, double w, double h)> paint;

    int WidthPx() const { return static_cast<int>(width * pixelsPerUnit + 0.5); }
    int HeightPx() const { return static_cast<int>(height * pixelsPerUnit + 0.5); }
};

using PaintFn = std::function<void(cairo_t*, double w, double h)>;

Picture BoardPicture(std::string name, std::string group, double w, double h, Backdrop backdrop, PaintFn paint);
Picture ScreenPicture(std::string name, std::string group, double w, double h, PaintFn paint);
// A picture that covers the whole 720 x 1280 screen: painted at 1 px per layout unit, since at 2 px
// each would take 15 MB as a texture.
Picture FullScreenPicture(std::string name, std::string group, double w, double h, PaintFn paint);

} // namespace art
