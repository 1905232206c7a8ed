/*
 * Converts points between layout, canvas and screen coordinates. Canvas units are the middle step:
 * the layout conversions only shift the origin and flip y, and leave scaling to the canvas ones.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/App.h"

namespace engine {

float CanvasFit::Scale() const {
    // The smaller ratio wins: a 1440 × 1280 window gives min(2, 1) = 1, and the canvas becomes
    // 1440 × 1280 units.
    return std::min(screenWidth / kLayoutWidth, screenHeight / kLayoutHeight);
}

Vec2 CanvasFit::CanvasSize() const {
    float s = Scale();
    return {screenWidth / s, screenHeight / s};
}

Vec2 CanvasFit::CanvasToScreen(Vec2 c) const {
    float s = Scale();
    return {screenWidth / 2.0f + c.x * s, screenHeight / 2.0f - c.y * s};
}

Vec2 CanvasFit::ScreenToCanvas(Vec2 p) const {
    float s = Scale();
    return {(p.x - screenWidth / 2.0f) / s, (screenHeight / 2.0f - p.y) / s};
}

Vec2 CanvasFit::LayoutToScreen(Vec2 layout) const {
    // Layout (0, 0) is canvas (-360, 640).
    return CanvasToScreen({layout.x - kLayoutWidth / 2, kLayoutHeight / 2 - layout.y});
}

Vec2 CanvasFit::ScreenToLayout(Vec2 screen) const {
    Vec2 c = ScreenToCanvas(screen);
    return {c.x + kLayoutWidth / 2, kLayoutHeight / 2 - c.y};
}

Canvas::Canvas() {
    MarkKind(NodeKind::Canvas);
    Stretch();
}

void Canvas::SetSortingOrder(int o) { SetLook(order, o, true); }

CanvasFit Canvas::Fit() const { return GetApp() ? GetApp()->Fit() : CanvasFit{}; }

}  // namespace engine
