#pragma once
// Where a new frame can differ from the one on screen: the screen rectangles of the items that
// changed between the two draw lists (where they were and where they are). Clearing those and
// redrawing every item that reaches them gives the same pixels as drawing the whole list, so a
// backend that keeps its last frame redraws only them.
//
// Rect is any {int x, y, w, h} (SDL_Rect, the page's own); bounds(item, screen) gives the pixels an
// item can touch, rounded outwards, empty when it draws nothing there.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "backends/common/SameFrame.h"
#include "engine/DrawList.h"

namespace backends {

template <class Rect>
bool RectsMeet(const Rect& a, const Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

template <class Rect>
Rect JoinRects(const Rect& a, const Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    Rect r = a;
    r.x = x0, r.y = y0, r.w = x1 - x0, r.h = y1 - y0;
    return r;
}

// a inside b; empty (w or h 0) when they do not meet.
template <class Rect>
Rect CutRect(const Rect& a, const Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    Rect r = a;
    r.x = x0, r.y = y0, r.w = std::max(0, x1 - x0), r.h = std::max(0, y1 - y0);
    return r;
}

template <class Rect>
long RectArea(const Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

// Regions kept apart before they are joined into one; far more area than that is one redraw.
inline constexpr std::size_t kMaxDamageRegions = 4;

// Adds the item's rectangle (cut to the screen), joining it with the regions it meets; past
// kMaxDamageRegions, everything becomes one region.
template <class Rect>
void AddDamage(Rect r, std::vector<Rect>& regions) {
    if (r.w <= 0 || r.h <= 0) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = regions.begin(); it != regions.end(); ++it) {
            if (RectsMeet(*it, r)) {
                r = JoinRects(r, *it);
                regions.erase(it);
                joined = true;
                break;
            }
        }
    }
    regions.push_back(r);
    if (regions.size() > kMaxDamageRegions) {
        Rect all = regions[0];
        for (const Rect& other : regions) all = JoinRects(all, other);
        regions.assign(1, all);
    }
}

// The regions of a width x height screen where `after` can differ from `before`, into regions.
// The common start and end of the two lists are unchanged; in between, lists of the same length are
// compared item by item, else everything between counts as changed. Items that keep their place
// keep their order, so outside the changed items' rectangles no pixel can differ.
template <class Rect, class Bounds>
void FindDamage(const std::vector<engine::DrawItem>& before, const std::vector<engine::DrawItem>& after, int width,
                int height, Bounds&& bounds, std::vector<Rect>& regions) {
    regions.clear();
    Rect screen{};
    screen.w = width, screen.h = height;
    const auto add = [&](const engine::DrawItem& item) { AddDamage(CutRect(bounds(item, screen), screen), regions); };
    std::size_t start = 0, endBefore = before.size(), endAfter = after.size();
    while (start < endBefore && start < endAfter && SameItem(before[start], after[start])) ++start;
    while (endBefore > start && endAfter > start && SameItem(before[endBefore - 1], after[endAfter - 1])) {
        --endBefore;
        --endAfter;
    }
    if (endBefore - start == endAfter - start) {
        for (std::size_t i = start; i < endAfter; ++i) {
            if (SameItem(before[i], after[i])) continue;
            add(before[i]);
            add(after[i]);
        }
        return;
    }
    for (std::size_t i = start; i < endBefore; ++i) add(before[i]);
    for (std::size_t i = start; i < endAfter; ++i) add(after[i]);
}

}  // namespace backends
