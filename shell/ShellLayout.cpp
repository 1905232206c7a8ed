#include "shell/ShellLayout.h"

#include "engine/App.h"

namespace shell_layout {

void SetPicture(engine::Image& image, const std::string& picture, engine::Color fallback) {
    engine::App* app = image.GetApp();
    if (app && app->MeasurePicture(picture)) {
        image.picture = picture;
        image.color = engine::Color::White();
    } else {
        image.picture.clear();
        image.color = fallback;
    }
}

engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Color fallback, engine::Vec2 at, engine::Vec2 size) {
    auto* image = parent.CreateChild<engine::Image>(name);
    image->anchoredPosition = at;
    image->sizeDelta = size;
    SetPicture(*image, picture, fallback);
    return image;
}

engine::Image* AddDim(engine::Node& parent, const std::string& name) {
    auto* dim = AddImage(parent, name, "panel_dim", engine::Color{0.02f, 0.06f, 0.12f, 0.6f}, {}, {});
    dim->Stretch();
    return dim;
}

engine::Text* AddText(engine::Node& parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 at, engine::Vec2 box) {
    auto* t = parent.CreateChild<engine::Text>(name, text);
    t->fontSize = size;
    t->color = engine::Color::White();
    t->anchoredPosition = at;
    t->sizeDelta = box;
    return t;
}

engine::Button* AddButton(engine::Node& parent, const std::string& name, const std::string& label,
                          engine::Vec2 at, engine::Vec2 size) {
    auto* button = parent.CreateChild<engine::Button>(name);
    button->anchoredPosition = at;
    button->sizeDelta = size;
    SetPicture(*button, "btn_bg_blue", engine::Color::FromRgb(0x2f7fd0));
    AddText(*button, "txt" + name, label, 40, {0, 0}, size)->bold = true;
    return button;
}

}  // namespace shell_layout
