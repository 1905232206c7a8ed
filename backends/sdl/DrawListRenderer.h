#pragma once
// Draws an engine::DrawList with one SDL renderer: the window's (SDL backend) or a software
// renderer on a surface (headless screenshots). Pictures and rendered texts are cached.
#include <SDL.h>

#include <optional>
#include <string>

#include "backends/sdl/PictureCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/Backend.h"
#include "engine/DrawList.h"

namespace backends {

class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, const std::string& resourcesDir);

    void Draw(const engine::DrawList& list);
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name);
    // Frees text textures left unused for a while; call once per presented frame.
    void EndFrame() { texts.EndFrame(); }
    TextCache& Texts() { return texts; }

private:
    void DrawPicture(const engine::DrawItem& item);
    void DrawMissing(const engine::DrawItem& item);
    void DrawSolid(const engine::DrawItem& item, const engine::Color& color);
    void DrawText(const engine::DrawItem& item);
    void SetClip(const engine::DrawItem& item);

    SDL_Renderer* renderer;
    PictureCache pictures;
    TextCache texts;
};

}  // namespace backends
