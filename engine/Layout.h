#pragma once
// The layout kit: how screens put rectangles on the layout canvas. Where a rectangle sits in its
// parent (a point from an anchor, a band along an edge, a cover over the whole), where the items of
// a centred row fall, the scales that fit content in a box or make it cover one, and the widgets
// every screen makes (pictures, texts, buttons, captions). Screens keep their own numbers; the kit
// only applies them, so every screen places things the same way.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace engine::layout {

// Anchor points, as fractions of the parent's rectangle.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};

enum class Edge { Top, Bottom };
// Whether a picture takes the presses that land on it (a panel, a dimmer over a screen) or lets
// them through to what lies under it (a decoration).
enum class Presses { Pass, Take };

struct TextStyle {
    float size = 32;
    Color color = Color::White();
    bool bold = false;
    HAlign align = HAlign::Center;
};

// `size` at `at` from the anchor point, anchors and pivot left as they are (the centre on a new
// rectangle).
template <class T>
T* Place(T* rect, Vec2 at, Vec2 size) {
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// Anchored and pivoted at one point of the parent, keeping its offset and size: with kTop, the
// offset is measured from the middle of the parent's top edge to the middle of the rectangle's.
template <class T>
T* Anchor(T* rect, Vec2 anchor) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    return rect;
}

// `size` at `at` from one point of the parent, anchored and pivoted there (Anchor).
template <class T>
T* Place(T* rect, Vec2 at, Vec2 size, Vec2 anchor) {
    return Place(Anchor(rect, anchor), at, size);
}

// A band over the parent's whole width along one edge, `thickness` high and `inset` in from that
// edge: on a window wider than the layout it still reaches both sides.
void PinToEdge(RectNode& rect, Edge edge, float thickness, float inset = 0);
template <class T>
T* PinToEdge(T* rect, Edge edge, float thickness, float inset = 0) {
    PinToEdge(static_cast<RectNode&>(*rect), edge, thickness, inset);
    return rect;
}

// Where item `index` of `count` falls on a line centred on 0, its items `gap` apart.
float Spread(int index, int count, float gap);

// Where item `index` of `count` falls on a grid `columns` wide, filled left to right and top to
// bottom: the grid centred across 0 and hung from `top`, its cells `cell` big and `gap` apart.
Vec2 GridCell(int index, int count, int columns, Vec2 cell, Vec2 gap, float top);

// The scale at which `content` fits inside `box` whole, and the one at which it covers all of it,
// keeping its shape.
float FitScale(Vec2 content, Vec2 box);
float CoverScale(Vec2 content, Vec2 box);

Image* AddPicture(Node& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size,
                  Presses presses = Presses::Pass);
// A picture over the whole of its parent (a backdrop, a dimmer).
Image* AddCover(Node& parent, const std::string& name, const std::string& picture, Presses presses = Presses::Take);
Text* AddText(Node& parent, const std::string& name, const std::string& text, const TextStyle& style, Vec2 at,
              Vec2 box);
// A text over the whole of a rectangle, as a button's caption.
Text* AddCaption(RectNode& on, const std::string& name, const std::string& text, const TextStyle& style);

template <class T = Button>
T* AddButton(Node& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size,
             std::function<void()> onClick = {}) {
    auto* button = Place(parent.CreateChild<T>(name), at, size);
    button->SetPicture(picture);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace engine::layout
