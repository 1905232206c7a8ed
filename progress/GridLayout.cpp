/*
 * Gathers the rectangle children that are not being destroyed and places each by its index in that
 * list, so skipped children leave no gap.
 */
#include "progress/GridLayout.h"

#include <vector>

#include "engine/Layout.h"

void GridLayout::Arrange() {
    std::vector<engine::RectNode*> items;
    for (auto& child : Children()) {
        auto* rect = dynamic_cast<engine::RectNode*>(child.get());
        if (rect && !rect->IsDestroying()) items.push_back(rect);
    }
    const int n = static_cast<int>(items.size());
    const float top = Size().y * 0.5f;
    for (int i = 0; i < n; ++i) {
        items[i]->SetAnchors(engine::layout::kCentre, engine::layout::kCentre);
        engine::layout::Place(items[i], engine::layout::GridCell(i, n, columns, cellSize, spacing, top), cellSize);
    }
    // Counts every child, skipped ones too, because Update compares against ChildCount(); storing
    // n could make it arrange again every frame.
    arranged = ChildCount();
}

void GridLayout::Update(float) {
    // After a change of cellSize, spacing or columns alone, the caller must run Arrange itself.
    if (ChildCount() != arranged) Arrange();
}
