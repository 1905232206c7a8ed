/*
 * Maps between window pixels and world units around the camera's position, with one scale for both
 * axes.
 */
#include "engine/Camera.h"

namespace engine {

void Camera::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

// A height of 1280 and a size of 5 give 1280 / 10 = 128; a size of zero or less gives 1.
float Camera::PixelsPerUnit() const { return orthographicSize > 0 ? screenHeight / (2 * orthographicSize) : 1; }

float Camera::WorldHalfWidth() const { return screenWidth / (2 * PixelsPerUnit()); }

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    float ppu = PixelsPerUnit();
    return {position.x + (s.x - screenWidth / 2.0f) / ppu, position.y - (s.y - screenHeight / 2.0f) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    float ppu = PixelsPerUnit();
    return {screenWidth / 2.0f + (w.x - position.x) * ppu, screenHeight / 2.0f - (w.y - position.y) * ppu};
}

}  // namespace engine
