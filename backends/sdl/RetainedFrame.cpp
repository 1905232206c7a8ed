#include "backends/sdl/RetainedFrame.h"

#include <algorithm>

namespace backends {

namespace {

bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
    return a.kind == b.kind && a.picture == b.picture && a.center == b.center && a.size == b.size &&
           a.angle == b.angle && a.flipX == b.flipX && a.flipY == b.flipY && a.tint == b.tint &&
           a.source == b.source && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.runs == b.runs && a.hAlign == b.hAlign && a.vAlign == b.vAlign && a.wrap == b.wrap;
}

bool SameScreen(const engine::DrawList& a, const engine::DrawList& b) {
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.clearColor == b.clearColor;
}

// Copies the frame's items into reused storage (no allocation once the screen has settled).
void Keep(const engine::DrawList& from, engine::DrawList& to) {
    to.screenWidth = from.screenWidth;
    to.screenHeight = from.screenHeight;
    to.clearColor = from.clearColor;
    to.items = from.items;  // element-wise: strings and runs keep their storage
}

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

}  // namespace

RetainedFrame::RetainedFrame(SDL_Renderer* r, DrawListRenderer& d, Output output)
    : renderer(r),
      drawer(d),
      direct(output == Output::keepsPixels),
      targets(SDL_RenderTargetSupported(r) == SDL_TRUE) {
    regions.reserve(kMaxRegions + 1);
}

RetainedFrame::~RetainedFrame() {
    if (frame) SDL_DestroyTexture(frame);
}

// A new screen size: whatever was drawn is gone.
bool RetainedFrame::Resize(int w, int h) {
    if (w != width || h != height) whole = true;
    width = w;
    height = h;
    return true;
}

// A frame texture of the screen's size; false when the renderer cannot draw into one.
bool RetainedFrame::Prepare(int w, int h) {
    if (w == width && h == height) return frame != nullptr;
    if (frame) SDL_DestroyTexture(frame);
    frame = targets ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    width = w;
    height = h;
    whole = true;
    if (!frame) return false;
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);  // copied at its own size
    return true;
}

bool RetainedFrame::Update(const engine::DrawList& list) {
    const int w = std::max(list.screenWidth, 1), h = std::max(list.screenHeight, 1);
    const bool retained = direct ? Resize(w, h) : Prepare(w, h);
    if (whole || !SameScreen(list, kept)) {
        regions.assign(1, SDL_Rect{0, 0, w, h});
    } else {
        FindRegions(list);
        if (regions.empty()) return false;
    }
    if (!retained) {
        // Without a target texture Show() draws the list whole, straight to the output.
        Keep(list, kept);
        whole = false;
        return true;
    }
    if (!direct) SDL_SetRenderTarget(renderer, frame);
    const bool all = regions.size() == 1 && Area(regions[0]) >= static_cast<long>(w) * h;
    if (all) {
        drawer.Draw(list);
    } else {
        for (const SDL_Rect& region : regions) drawer.DrawRegion(list, region);
    }
    if (drawer.TakeRemade() && !all) {
        // A picture's texture was made again, larger: the rest of the screen shows the old one.
        regions.assign(1, SDL_Rect{0, 0, w, h});
        drawer.Draw(list);
    }
    if (!direct) SDL_SetRenderTarget(renderer, nullptr);
    Keep(list, kept);
    whole = false;
    return true;
}

// The common start and end of the two lists are unchanged; in between, lists of the same length are
// compared item by item, else everything between counts as changed. Items that keep their place
// keep their order, so outside the changed items' rectangles no pixel can differ.
void RetainedFrame::FindRegions(const engine::DrawList& list) {
    regions.clear();
    const std::vector<engine::DrawItem>& before = kept.items;
    const std::vector<engine::DrawItem>& after = list.items;
    std::size_t start = 0, endBefore = before.size(), endAfter = after.size();
    while (start < endBefore && start < endAfter && SameItem(before[start], after[start])) ++start;
    while (endBefore > start && endAfter > start && SameItem(before[endBefore - 1], after[endAfter - 1])) {
        --endBefore;
        --endAfter;
    }
    if (endBefore - start == endAfter - start) {
        for (std::size_t i = start; i < endAfter; ++i) {
            if (SameItem(before[i], after[i])) continue;
            Add(before[i]);
            Add(after[i]);
        }
        return;
    }
    for (std::size_t i = start; i < endBefore; ++i) Add(before[i]);
    for (std::size_t i = start; i < endAfter; ++i) Add(after[i]);
}

// Adds the item's rectangle (clipped to the screen), joining it with the regions it meets; past
// kMaxRegions, everything becomes one region.
void RetainedFrame::Add(const engine::DrawItem& item) {
    const SDL_Rect screen{0, 0, width, height};
    SDL_Rect bounds = drawer.Bounds(item, &screen), r;
    if (!SDL_IntersectRect(&bounds, &screen, &r)) return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = regions.begin(); it != regions.end(); ++it) {
            if (SDL_HasIntersection(&*it, &r)) {
                r = Union(r, *it);
                regions.erase(it);
                joined = true;
                break;
            }
        }
    }
    regions.push_back(r);
    if (static_cast<int>(regions.size()) > kMaxRegions) {
        SDL_Rect all = regions[0];
        for (const SDL_Rect& other : regions) all = Union(all, other);
        regions.assign(1, all);
    }
}

void RetainedFrame::Show() {
    if (direct) return;
    if (!frame) {
        drawer.Draw(kept);
        return;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
}

}  // namespace backends
