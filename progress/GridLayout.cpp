#include "progress/GridLayout.h"

#include <algorithm>

void GridLayout::Arrange() {
    const int across = std::max(columns, 1);
    int n = 0;
    for (auto& child : Children()) {
        auto* rect = dynamic_cast<engine::RectNode*>(child.get());
        if (!rect || rect->IsDestroying()) continue;
        ++n;
    }
    const int used = std::min(across, n);
    const float width = used * cellSize.x + std::max(used - 1, 0) * spacing.x;
    const float top = Size().y * 0.5f;
    int i = 0;
    for (auto& child : Children()) {
        auto* rect = dynamic_cast<engine::RectNode*>(child.get());
        if (!rect || rect->IsDestroying()) continue;
        const int c = i % across, r = i / across;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->sizeDelta = cellSize;
        rect->anchoredPosition = {-width * 0.5f + cellSize.x * 0.5f + c * (cellSize.x + spacing.x),
                                  top - cellSize.y * 0.5f - r * (cellSize.y + spacing.y)};
        ++i;
    }
    arranged = ChildCount();
}

void GridLayout::Update(float) {
    if (ChildCount() != arranged) Arrange();
}
