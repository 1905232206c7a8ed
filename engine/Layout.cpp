/*
 * Turns placement requests into anchor, pivot, size and offset settings on rectangles, and works
 * out positions in rows and grids and scales for boxes. The number helpers keep no state and only
 * return values. The widget helpers create a child under the given parent, place it first and then
 * set its look; a caption is a text placed at the centre with its owner's size.
 */
#include "engine/Layout.h"

#include <algorithm>

namespace engine::layout {

void PinToEdge(RectNode& rect, Edge edge, float thickness, float inset) {
    const float y = edge == Edge::Top ? 1.0f : 0.0f;
    rect.SetAnchors({0, y}, {1, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0, thickness});
    // The y axis points up, so moving in from the top is negative: an inset of 10 gives -10 at the
    // top and 10 at the bottom.
    rect.SetAnchoredPosition({0, edge == Edge::Top ? -inset : inset});
}

// Halving as a float keeps even counts centred: with a gap of 100, four items fall at -150, -50,
// 50 and 150.
float Spread(int index, int count, float gap) { return (index - (count - 1) / 2.0f) * gap; }

Vec2 GridCell(int index, int count, int columns, Vec2 cell, Vec2 gap, float top) {
    // At least one column, so the division and remainder below never divide by zero.
    const int across = std::max(columns, 1);
    // Fewer items than columns are centred by themselves; a short last row still starts at the
    // grid's left column. With 5 cells of 100 by 100, gap 10, 3 columns and top 0, the width is
    // 320 and index 4 lands at (0, -160).
    const int used = std::min(across, count);
    const float width = used * cell.x + std::max(used - 1, 0) * gap.x;
    const int c = index % across, r = index / across;
    return {-width * 0.5f + cell.x * 0.5f + c * (cell.x + gap.x), top - cell.y * 0.5f - r * (cell.y + gap.y)};
}

// Both sides of the content must be non-zero. Content of 200 by 100 in a box of 100 by 100 gets
// 0.5 here and 1 from CoverScale.
float FitScale(Vec2 content, Vec2 box) { return std::min(box.x / content.x, box.y / content.y); }

float CoverScale(Vec2 content, Vec2 box) { return std::max(box.x / content.x, box.y / content.y); }

Image* AddPicture(Node& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size,
                  Presses presses) {
    auto* image = Place(parent.CreateChild<Image>(name, picture), at, size);
    image->raycastTarget = presses == Presses::Take;
    return image;
}

Image* AddCover(Node& parent, const std::string& name, const std::string& picture, Presses presses) {
    auto* cover = parent.CreateChild<Image>(name, picture);
    cover->Stretch();
    cover->raycastTarget = presses == Presses::Take;
    return cover;
}

Text* AddText(Node& parent, const std::string& name, const std::string& text, const TextStyle& style, Vec2 at,
              Vec2 box) {
    auto* label = Place(parent.CreateChild<Text>(name, text), at, box);
    label->SetFontSize(style.size);
    label->SetColor(style.color);
    label->SetBold(style.bold);
    label->SetHAlign(style.align);
    return label;
}

// The size is read once, so give the rectangle its size before adding the caption.
Text* AddCaption(RectNode& on, const std::string& name, const std::string& text, const TextStyle& style) {
    return AddText(on, name, text, style, {0, 0}, on.sizeDelta);
}

}  // namespace engine::layout
