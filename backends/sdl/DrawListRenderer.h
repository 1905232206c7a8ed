#pragma once
// Draws an engine::DrawList with one SDL renderer: the window's (SDL backend) or a software
// renderer on a surface (headless screenshots). Pictures and rendered texts are cached. A frame can
// be drawn whole or only inside a region (what changed); on any renderer the region holds the same
// pixels as a whole redraw (software renderers draw pictures pre-scaled for that, ScaledPictures.h).
#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/PictureCache.h"
#include "backends/sdl/ScaledPictures.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TextLayout.h"
#include "engine/Backend.h"
#include "engine/DrawList.h"

namespace backends {

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, const std::string& resourcesDir);

    void Draw(const engine::DrawList& list);
    // Draws the frame inside `region` only (screen px): cleared, then every item that reaches it.
    void DrawRegion(const engine::DrawList& list, const SDL_Rect& region);
    // The screen pixels the item can touch, rounded outwards; empty when it draws nothing (or,
    // given `within`, when its clip keeps it out of there).
    SDL_Rect Bounds(const engine::DrawItem& item, const SDL_Rect* within = nullptr);
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name);
    // Loads one picture measured but not drawn yet; false when none is left.
    bool LoadAhead() { return pictures.LoadAhead(); }
    // Frees textures left unused for a while; call once per presented frame.
    void EndFrame() {
        layouts.EndFrame();
        texts.EndFrame();
        scaled.EndFrame();
    }
    TextCache& Texts() { return texts; }
    // True once after a drawing made a picture's texture again at a larger scale: what the screen
    // still shows of it from before is not what a whole redraw would show.
    bool TakeRemade() { return std::exchange(remade, false); }

private:
    void PreparePictures(const engine::DrawList& list);
    void DrawItems(const engine::DrawList& list, const SDL_Rect* region);
    void DrawPicture(const engine::DrawItem& item, const SDL_Rect* region);
    void DrawMissing(const engine::DrawItem& item);
    void DrawSolid(const engine::DrawItem& item, const engine::Color& color);
    void DrawText(const engine::DrawItem& item);
    bool SetClip(const engine::DrawItem& item, const SDL_Rect* region);

    SDL_Renderer* renderer;
    bool software = false;
    PictureCache pictures;
    TextCache texts;
    TextLayouts layouts;
    ScaledPictures scaled;
    std::vector<PictureCache::Wanted> wanted;  // this frame's pictures without a texture large enough
    bool remade = false;
};

}  // namespace backends
