#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

// The desktop icons of the game and of the map tool, each named after its program.
namespace art {

void PaintGameIcon(cairo_t* cr, double w, double h);
void PaintMapToolIcon(cairo_t* cr, double w, double h);

// DIR/hicolor/scalable/apps/<program>.svg and DIR/hicolor/<n>x<n>/apps/<program>.png at 48, 128 and
// 256 px, for `frostline` and `frostline-editor`; an empty text on success, else what failed.
std::string WriteAppIcons(const std::filesystem::path& dir);

} // namespace art
