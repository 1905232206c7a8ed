#pragma once
// Whether two draw lists look the same, so a backend can skip redrawing a screen at rest, and the
// copy of the list a backend keeps to compare the next one with.
#include "engine/DrawList.h"

namespace backends {

inline bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.kind == b.kind && a.picture == b.picture && a.center == b.center && a.size == b.size &&
           a.angle == b.angle && a.flipX == b.flipX && a.flipY == b.flipY && a.tint == b.tint &&
           a.source == b.source && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.runs == b.runs && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap;
}

inline bool SameScreen(const engine::DrawList& a, const engine::DrawList& b) {
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.clearColor == b.clearColor;
}

inline bool SameFrame(const engine::DrawList& a, const engine::DrawList& b) {
    if (!SameScreen(a, b) || a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i)
        if (!SameItem(a.items[i], b.items[i])) return false;
    return true;
}

// Copies a frame into reused storage (no allocation once the screen has settled).
inline void KeepFrame(const engine::DrawList& from, engine::DrawList& to) {
    to.screenWidth = from.screenWidth;
    to.screenHeight = from.screenHeight;
    to.clearColor = from.clearColor;
    to.worldPixelsPerUnit = from.worldPixelsPerUnit;
    to.items = from.items;  // element-wise: strings and runs keep their storage
}

}  // namespace backends
