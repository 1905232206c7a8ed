/*
 * Creates images, texts and buttons under a parent and sets their place and size in one call. The
 * parent's CreateChild makes each widget, and the returned pointer is for further changes.
 */
#include "shell/ShellLayout.h"

namespace shell_layout {

engine::Image* AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                        engine::Vec2 at, engine::Vec2 size) {
    auto* image = parent.CreateChild<engine::Image>(name, picture);
    image->anchoredPosition = at;
    image->sizeDelta = size;
    return image;
}

engine::Image* AddDim(engine::Node& parent, const std::string& name) {
    // Position and size are left at zero because Stretch fits the picture to the parent.
    auto* dim = AddImage(parent, name, "panel_dim", {}, {});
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

// The label becomes a child named "txt" plus the button's name, so "BtnOK" holds "txtBtnOK". Its
// box matches the button's size.
engine::Button* AddButton(engine::Node& parent, const std::string& name, const std::string& label,
                          engine::Vec2 at, engine::Vec2 size) {
    auto* button = parent.CreateChild<engine::Button>(name);
    button->anchoredPosition = at;
    button->sizeDelta = size;
    button->picture = "btn_bg_blue";
    AddText(*button, "txt" + name, label, 40, {0, 0}, size)->bold = true;
    return button;
}

}  // namespace shell_layout
