#pragma once
// Small builders for the home and level-select layouts: canvas rectangles placed by their centre.
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {
class App;
class Canvas;
}  // namespace engine

class UiKit {
public:
    UiKit() = delete;

    // The palette both screens share.
    static constexpr engine::Color kInk = engine::Color::FromRgb(0x12324f);  // on light pictures
    static constexpr engine::Color kLight = engine::Color::White();
    static constexpr engine::Color kMuted = engine::Color::FromRgb(0xa9d4f0);  // quieter, on the night sky
    static constexpr engine::Color kBackdrop = engine::Color::FromRgb(0x0d1b2a);

    // A screen's canvas with the full-window background picture.
    static engine::Canvas* AddScreen(engine::App& app, engine::Node& root);
    static engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                                   engine::Vec2 at, engine::Vec2 size);
    static engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text,
                                 float fontSize, engine::Vec2 at, engine::Vec2 box,
                                 engine::Color color = kLight);
    // A rectangle pinned to the top (edge > 0) or bottom (edge < 0) of its parent, full width.
    static engine::Image* AddBar(engine::Node& parent, const std::string& name, const std::string& picture,
                                 float height, int edge);
    static void Place(engine::RectNode& rect, engine::Vec2 at, engine::Vec2 size);

    template <class T = engine::Button>
    static T* AddButton(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Vec2 at, engine::Vec2 size) {
        auto* button = parent.CreateChild<T>(name);
        button->picture = picture;
        Place(*button, at, size);
        return button;
    }
};
