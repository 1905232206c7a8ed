#include "backends/sdl/RetainedFrame.h"

#include <algorithm>

#include "backends/common/FrameDamage.h"

namespace backends {

RetainedFrame::RetainedFrame(SDL_Renderer* r, DrawListRenderer& d, Output output)
    : renderer(r),
      drawer(d),
      direct(output == Output::keepsPixels),
      targets(SDL_RenderTargetSupported(r) == SDL_TRUE) {
    regions.reserve(kMaxDamageRegions + 1);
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
        KeepFrame(list, kept);
        whole = false;
        return true;
    }
    if (!direct) SDL_SetRenderTarget(renderer, frame);
    const bool all = regions.size() == 1 && RectArea(regions[0]) >= static_cast<long>(w) * h;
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
    KeepFrame(list, kept);
    whole = false;
    return true;
}

void RetainedFrame::FindRegions(const engine::DrawList& list) {
    FindDamage(kept.items, list.items, width, height,
               [&](const engine::DrawItem& item, const SDL_Rect& screen) { return drawer.Bounds(item, &screen); }, regions);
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
