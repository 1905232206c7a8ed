#include "editor/EditorWidgets.h"

using engine::Color;

void EditorWidgets::Place(engine::RectNode& rect, Box box) {
    rect.SetAnchors({0, 1}, {0, 1});
    rect.pivot = {0, 1};
    rect.anchoredPosition = {box.x, -box.y};
    rect.sizeDelta = {box.w, box.h};
}

engine::Image* EditorWidgets::Panel(engine::Node& parent, const std::string& name, Color color, Box box) {
    auto* panel = parent.CreateChild<engine::Image>(name);
    panel->color = color;
    panel->raycastTarget = false;
    Place(*panel, box);
    return panel;
}

engine::Text* EditorWidgets::Label(engine::Node& parent, const std::string& name, const std::string& text,
                                   float size, Box box, engine::HAlign align) {
    auto* label = parent.CreateChild<engine::Text>(name, text);
    label->fontSize = size;
    label->color = kText;
    label->hAlign = align;
    label->wrap = false;
    Place(*label, box);
    return label;
}

engine::Button* EditorWidgets::Button(engine::Node& parent, const std::string& name, const std::string& caption,
                                      Color color, Box box, std::function<void()> onClick,
                                      float fontSize) {
    auto* button = parent.CreateChild<engine::Button>(name);
    button->color = color;
    Place(*button, box);
    button->onClick.AddListener(std::move(onClick));
    Label(*button, "txt" + name, caption, fontSize, {0, 0, box.w, box.h})->bold = true;
    return button;
}

engine::TextInput* EditorWidgets::Input(engine::Node& parent, const std::string& name, Box box) {
    auto* input = parent.CreateChild<engine::TextInput>(name);
    input->color = Color::FromRgb(0xf4f7fb);
    input->characterLimit = 12;
    Place(*input, box);
    engine::Text* text = input->textComponent;
    text->SetName(name + "Text");
    text->SetAnchors({0, 0}, {1, 1});
    text->sizeDelta = {-16, 0};
    text->fontSize = 26;
    text->color = Color::FromRgb(0x10243a);
    return input;
}

engine::Toggle* EditorWidgets::Toggle(engine::Node& parent, const std::string& name, const std::string& caption,
                                      Box box) {
    auto* toggle = parent.CreateChild<engine::Toggle>(name);
    toggle->color = Color::FromRgb(0x3a516b);
    Place(*toggle, box);
    toggle->graphic = Panel(*toggle, "on", Color::FromRgb(0x3fbf7f), {2, 2, box.w - 4, box.h - 4});
    toggle->graphic->SetActive(false);
    Label(*toggle, "caption", caption, box.h * 0.6f, {0, 0, box.w, box.h});
    return toggle;
}
