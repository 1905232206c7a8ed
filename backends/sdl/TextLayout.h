#pragma once
// Lays a text item's runs out in its box: words placed left to right, broken at '\n' and (when the
// item wraps) before a word that would pass the box's width; lines aligned in the box, runs of one
// line sharing a baseline.
#include <vector>

#include "backends/sdl/TextCache.h"
#include "engine/DrawList.h"

namespace backends {

struct PlacedText {
    const TextTexture* text = nullptr;
    float x = 0, y = 0;  // top-left, screen px
    engine::Color color;
};

std::vector<PlacedText> LayOutText(const engine::DrawItem& item, TextCache& cache);

}  // namespace backends
