#pragma once
// The root of a layout canvas: a 720 × 1280 reference layout fitted to the window by "expand":
//   scale = min(windowWidth / 720, windowHeight / 1280)
//   the canvas rectangle is window size / scale layout units, centred on the window,
// so the whole 720 × 1280 area is always visible and centred, and rectangles anchored to an edge
// follow that edge of the window. Canvas units have the origin at the window's centre, y up.
// Layout coordinates (for scripts and tests) are measured from the top-left of the 720 × 1280 area,
// x right, y down: with a 720 × 1280 window one layout unit is one screen pixel.
#include "engine/RectNode.h"

namespace engine {

constexpr float kLayoutWidth = 720;
constexpr float kLayoutHeight = 1280;

struct CanvasFit {
    int screenWidth = 720, screenHeight = 1280;
    float Scale() const;
    Vec2 CanvasSize() const;  // layout units
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 LayoutToScreen(Vec2 layout) const;
    Vec2 ScreenToLayout(Vec2 screen) const;
};

class Canvas : public RectNode {
    int order = 0;

public:
    const int& sortingOrder = order;  // higher canvases draw on top and are hit first
    void SetSortingOrder(int o);
    Canvas();
    // The fit of the App this canvas lives in (the default 720 × 1280 while detached).
    CanvasFit Fit() const;
};

}  // namespace engine
