/*
 * Small helpers that create a screen's canvas, pictures, labels and edge bars. AddBar builds on
 * AddImage, and the position and size of pictures and labels go through Place. The nodes are
 * created as children of the given parent, and the returned pointers are for further set-up.
 */
#include "progress/UiKit.h"

#include "engine/App.h"
#include "engine/Canvas.h"

engine::Canvas* UiKit::AddScreen(engine::App& app, engine::Node& root) {
    app.MainCamera().backgroundColor = kBackdrop;
    auto* canvas = root.CreateChild<engine::Canvas>("Canvas");
    auto* background = canvas->CreateChild<engine::Image>("imgBackground", "screen_bg");
    background->Stretch();
    background->raycastTarget = false;
    return canvas;
}

void UiKit::Place(engine::RectNode& rect, engine::Vec2 at, engine::Vec2 size) {
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
}

engine::Image* UiKit::AddImage(engine::Node& parent, const std::string& name, const std::string& picture,
                               engine::Vec2 at, engine::Vec2 size) {
    auto* image = parent.CreateChild<engine::Image>(name, picture);
    // Pictures take no presses, so they cannot block a button beneath them.
    image->raycastTarget = false;
    Place(*image, at, size);
    return image;
}

engine::Text* UiKit::AddText(engine::Node& parent, const std::string& name, const std::string& text,
                             float fontSize, engine::Vec2 at, engine::Vec2 box, engine::Color color) {
    auto* label = parent.CreateChild<engine::Text>(name, text);
    label->fontSize = fontSize;
    label->color = color;
    Place(*label, at, box);
    return label;
}

// Makes a bar across the parent's full width: a positive edge puts it at the top, zero or less at
// the bottom. The anchors span the width, so the size's 0 adds nothing to it, and the pivot on the
// same edge makes the height extend inwards.
engine::Image* UiKit::AddBar(engine::Node& parent, const std::string& name, const std::string& picture,
                             float height, int edge) {
    auto* bar = AddImage(parent, name, picture, {0, 0}, {0, height});
    const float y = edge > 0 ? 1.0f : 0.0f;
    bar->SetAnchors({0, y}, {1, y});
    bar->pivot = {0.5f, y};
    return bar;
}
