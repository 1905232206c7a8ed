#pragma once
// The frame on screen kept in a texture, so that a frame in which little changes costs a copy of
// that texture and a redraw of what changed. The lists of the last frame drawn and of the new one
// are compared item by item; the screen rectangles of the items that changed (where they were and
// where they are) are cleared and redrawn with every item that reaches them, which gives the same
// pixels as drawing the whole list (DrawListRenderer::DrawRegion). When the output itself keeps its
// pixels from frame to frame (a software renderer on the window's own surface), the regions are
// drawn straight onto it and only they need to reach the screen.
#include <SDL.h>

#include <vector>

#include "backends/sdl/DrawListRenderer.h"
#include "engine/DrawList.h"

namespace backends {

class RetainedFrame {
public:
    enum class Output { redrawn, keepsPixels };
    RetainedFrame(SDL_Renderer* renderer, DrawListRenderer& drawer, Output output = Output::redrawn);
    ~RetainedFrame();
    RetainedFrame(const RetainedFrame&) = delete;
    RetainedFrame& operator=(const RetainedFrame&) = delete;

    // Brings the kept frame up to `list`; false when it already showed it (nothing was drawn).
    bool Update(const engine::DrawList& list);
    // Copies the kept frame to the renderer's output (the window); nothing when the output keeps
    // its pixels.
    void Show();
    // The kept frame is lost or stale (renderer reset): the next Update draws the whole list.
    void Invalidate() { whole = true; }

    // What the last Update redrew, in screen px (the whole screen when it drew everything).
    const std::vector<SDL_Rect>& Redrawn() const { return regions; }

private:
    bool Prepare(int width, int height);
    bool Resize(int width, int height);
    void FindRegions(const engine::DrawList& list);

    SDL_Renderer* renderer;
    DrawListRenderer& drawer;
    const bool direct;             // the output keeps its pixels: no frame texture
    const bool targets;            // the renderer can draw into textures
    SDL_Texture* frame = nullptr;  // nullptr: no target texture, Show() draws the list whole
    int width = 0, height = 0;
    bool whole = true;
    engine::DrawList kept;  // what the frame shows
    std::vector<SDL_Rect> regions;
};

}  // namespace backends
