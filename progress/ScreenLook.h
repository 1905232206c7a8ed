#pragma once
// What the home and level-select screens share: their palette and their canvas over the
// full-window background picture.
#include "engine/Math.h"

namespace engine {
class App;
class Canvas;
class Node;
}  // namespace engine

class ScreenLook {
public:
    ScreenLook() = delete;

    static constexpr engine::Color kInk = engine::Color::FromRgb(0x12324f);  // on light pictures
    static constexpr engine::Color kMuted = engine::Color::FromRgb(0xa9d4f0);  // quieter, on the night sky
    static constexpr engine::Color kBackdrop = engine::Color::FromRgb(0x0d1b2a);

    static engine::Canvas* AddScreen(engine::App& app, engine::Node& root);
};
