#pragma once
// The orthographic world camera: centred on position, showing orthographicSize world units above and
// below its centre (the width follows the window's aspect). One world unit is one board cell.
// Screen is pixels with (0, 0) at the window's top-left, y down; world is y up.
#include "engine/Math.h"

namespace engine {

class Camera {
public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorld(Vec2 screen) const;  // z = 0
    Vec2 WorldToScreen(Vec3 world) const;
    float WorldHalfWidth() const;

private:
    int screenWidth = 720, screenHeight = 1280;
};

}  // namespace engine
