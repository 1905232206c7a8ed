/*
 * Draws a draw list into a surface in memory, without a window, and saves it as a PNG. Resize
 * builds the surface, renderer and drawer as a set and Release takes them down together; SavePng
 * calls Resize first, so the set is reused while the screen size stays the same.
 */
#include "backends/sdl/SoftwareCanvas.h"

#include <SDL_image.h>

namespace backends {

SoftwareCanvas::SoftwareCanvas(std::string dir) : resourcesDir(std::move(dir)) {
    std::string ignored;
    // Gives MeasurePicture a drawer before any screenshot. If this fails the surface stays null,
    // and the next Resize tries again.
    Resize(720, 1280, ignored);
}

SoftwareCanvas::~SoftwareCanvas() { Release(); }

void SoftwareCanvas::Release() {
    drawer.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    // Nulled so that Release can safely run again, as it does in the destructor after a failed
    // Resize.
    renderer = nullptr;
    surface = nullptr;
}

bool SoftwareCanvas::Resize(int width, int height, std::string& error) {
    if (surface && surface->w == width && surface->h == height) return true;
    Release();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    // Covers a failure of either step, since Release left the renderer null.
    if (!renderer) {
        error = std::string("software renderer: ") + SDL_GetError();
        Release();
        return false;
    }
    drawer = std::make_unique<DrawListRenderer>(renderer, resourcesDir);
    return true;
}

bool SoftwareCanvas::SavePng(const engine::DrawList& list, const std::string& path, std::string& error) {
    if (list.screenWidth < 1 || list.screenHeight < 1) {
        error = path + ": no frame has been drawn yet";
        return false;
    }
    if (!Resize(list.screenWidth, list.screenHeight, error)) return false;
    drawer->Draw(list);
    // SDL may queue drawing commands; they must reach the surface before its pixels are saved.
    SDL_RenderFlush(renderer);
    drawer->EndFrame();
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = path + ": cannot write the screenshot (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

std::optional<engine::PictureSize> SoftwareCanvas::MeasurePicture(const std::string& name) {
    return drawer ? drawer->MeasurePicture(name) : std::nullopt;
}

}  // namespace backends
