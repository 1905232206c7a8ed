#pragma once

#include <cairo.h>

#include <map>
#include <string>

#include "art/paint/Catalog.h"
#include "art/paint/Surface.h"

namespace art {

// Pictures put together the way the game shows them, so the contact sheet shows how they work
// side by side and not only one by one.
class SampleScenes {
public:
    static constexpr int kRows = 4, kColumns = 5;

    SampleScenes(const Catalog& catalog, cairo_t* cr) : catalog(catalog), cr(cr) {}

    // A small board with every kind of cell, `cell` sheet pixels per cell, top left at (x, y).
    void Board(double x, double y, double cell);
    // The game-play screen and the completion popup over it, `scale` sheet pixels per layout unit.
    void PlayScreen(double x, double y, double scale);
    void PopupScreen(double x, double y, double scale);

private:
    // Draws a picture centred on (cx, cy), `scale` sheet pixels per picture pixel.
    void Centred(const std::string& name, double cx, double cy, double scale);
    // A screen picture centred on layout point (lx, ly) of a screen whose top left is (ox, oy).
    void Layout(const std::string& name, double lx, double ly);

    const Catalog& catalog;
    cairo_t* cr;
    std::map<std::string, Surface> cache;
    double ox = 0, oy = 0, unit = 1;
};

} // namespace art
