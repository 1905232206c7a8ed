#pragma once
// Lays a text item's runs out in its box with the shared layout (backends/common/TextFlow.h),
// measured by the window's text cache.
#include <vector>

#include "backends/common/TextFlow.h"
#include "backends/sdl/TextCache.h"
#include "engine/DrawList.h"

namespace backends {

using PlacedText = PlacedWord<TextTexture>;

std::vector<PlacedText> LayOutText(const engine::DrawItem& item, TextCache& cache);

}  // namespace backends
