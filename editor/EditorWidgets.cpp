/*
 * Small factories for the editor's widgets, all placed by a Box measured from the parent's top
 * left corner with y growing downwards. Each one creates the child under the given parent, styles
 * it and hands it to Place, so the conversion to the engine's coordinates sits in one spot.
 */
#include "editor/EditorWidgets.h"

#include "engine/Layout.h"

using engine::Color;
namespace layout = engine::layout;

void EditorWidgets::Place(engine::RectNode& rect, Box box) {
    // The engine's y grows upwards, hence the minus: {10, 12, 72, 50} becomes position (10, -12)
    // with size 72 by 50.
    layout::Place(&rect, {box.x, -box.y}, {box.w, box.h}, layout::kTopLeft);
}

engine::Image* EditorWidgets::Panel(engine::Node& parent, const std::string& name, Color color, Box box) {
    // The empty position and size are placeholders that Place fills in below.
    auto* panel = layout::AddPicture(parent, name, "", {}, {});
    panel->SetColor(color);
    Place(*panel, box);
    return panel;
}

engine::Text* EditorWidgets::Label(engine::Node& parent, const std::string& name, const std::string& text,
                                   float size, Box box, engine::HAlign align) {
    auto* label = layout::AddText(parent, name, text, {.size = size, .color = kText, .align = align}, {}, {});
    // Captions stay on one line by default; a caller with longer text turns wrapping on
    // afterwards.
    label->SetWrap(false);
    Place(*label, box);
    return label;
}

engine::Button* EditorWidgets::Button(engine::Node& parent, const std::string& name, const std::string& caption,
                                      Color color, Box box, std::function<void()> onClick,
                                      float fontSize) {
    auto* button = layout::AddButton(parent, name, "", {}, {}, std::move(onClick));
    button->SetColor(color);
    Place(*button, box);
    // The caption is a child of the button, so its box starts at 0, 0 and covers the whole button.
    Label(*button, "txt" + name, caption, fontSize, {0, 0, box.w, box.h})->SetBold(true);
    return button;
}

engine::TextInput* EditorWidgets::Input(engine::Node& parent, const std::string& name, Box box) {
    auto* input = parent.CreateChild<engine::TextInput>(name);
    input->SetColor(Color::FromRgb(0xf4f7fb));
    // Room for the longest 32-bit number, "-2147483648", which has 11 characters.
    input->characterLimit = 12;
    Place(*input, box);
    engine::Text* text = input->textComponent;
    text->SetName(name + "Text");
    // The text stretches with the field and the -16 keeps it 16 narrower, so a field 92 wide gives
    // 76 for the text.
    text->SetAnchors({0, 0}, {1, 1});
    text->SetSizeDelta({-16, 0});
    text->SetFontSize(26);
    text->SetColor(Color::FromRgb(0x10243a));
    return input;
}

engine::Toggle* EditorWidgets::Toggle(engine::Node& parent, const std::string& name, const std::string& caption,
                                      Box box) {
    auto* toggle = parent.CreateChild<engine::Toggle>(name);
    toggle->SetColor(Color::FromRgb(0x3a516b));
    Place(*toggle, box);
    // Inset by 2 on every side, so a rim of the toggle's own colour stays visible. It starts
    // hidden, matching a toggle that is off.
    toggle->graphic = Panel(*toggle, "on", Color::FromRgb(0x3fbf7f), {2, 2, box.w - 4, box.h - 4});
    toggle->graphic->SetActive(false);
    Label(*toggle, "caption", caption, box.h * 0.6f, {0, 0, box.w, box.h});
    return toggle;
}
