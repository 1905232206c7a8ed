#include "backends/sdl/PictureCache.h"

#include <SDL_image.h>

#include <set>

#include "backends/sdl/ResourceName.h"
#include "engine/Log.h"

namespace backends {

namespace {

// One line per missing name for the whole run, however many renderers (window, screenshots) ask.
bool FirstReport(const std::string& name) {
    static std::set<std::string> reported;
    return reported.insert(name).second;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* r, std::string dir) : renderer(r), spritesDir(std::move(dir)) {}

PictureCache::~PictureCache() {
    for (auto& [name, texture] : textures) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* PictureCache::Get(const std::string& name) {
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    SDL_Texture* texture = Load(name);
    textures.emplace(name, texture);
    return texture;
}

SDL_Texture* PictureCache::Load(const std::string& name) {
    if (!IsPlainName(name)) {
        if (FirstReport(name)) engine::Log::Warning("picture '" + name + "': not a picture name, drawn as a magenta box");
        return nullptr;
    }
    std::string path = spritesDir + "/" + name + ".png";
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (!texture) {
        if (FirstReport(name))
            engine::Log::Warning("picture '" + name + "' missing (" + path + ": " + IMG_GetError() +
                             "), drawn as a magenta box");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace backends
