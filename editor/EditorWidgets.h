#pragma once
// The editor screen's widgets in its own colours, made with the layout kit. Every rectangle is placed
// by its top-left corner, x right and y down from the top-left of its parent's rectangle, in layout
// units.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"

class EditorWidgets {
public:
    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
    };

    static void Place(engine::RectNode& rect, Box box);
    // A plain coloured rectangle that takes no pointer hits.
    static engine::Image* Panel(engine::Node& parent, const std::string& name, engine::Color color, Box box);
    static engine::Text* Label(engine::Node& parent, const std::string& name, const std::string& text, float size,
                               Box box, engine::HAlign align = engine::HAlign::Center);
    static engine::Button* Button(engine::Node& parent, const std::string& name, const std::string& caption,
                                  engine::Color color, Box box, std::function<void()> onClick,
                                  float fontSize = 22);
    static engine::TextInput* Input(engine::Node& parent, const std::string& name, Box box);
    // A toggle drawn as a box that lights up while on, with a caption (an arrow) on top.
    static engine::Toggle* Toggle(engine::Node& parent, const std::string& name, const std::string& caption, Box box);

    static constexpr engine::Color kText = engine::Color::FromRgb(0xe8f1fa);
};
