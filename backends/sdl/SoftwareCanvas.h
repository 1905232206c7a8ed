#pragma once
// A draw list rendered off screen by SDL's software renderer into a surface, then saved as PNG.
// Needs no display. The surface is remade when the list's screen size changes; caches survive.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/sdl/DrawListRenderer.h"
#include "engine/Backend.h"

namespace backends {

class SoftwareCanvas {
public:
    explicit SoftwareCanvas(std::string resourcesDir);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool SavePng(const engine::DrawList& list, const std::string& path, std::string& error);
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name);

private:
    bool Resize(int width, int height, std::string& error);
    void Release();

    std::string resourcesDir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
};

}  // namespace backends
