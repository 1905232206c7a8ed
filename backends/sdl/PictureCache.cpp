#include "backends/sdl/PictureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace backends {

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
    // Names come from the game's own tables; still, never let one walk out of the sprites folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        engine::Log::Warning("picture '" + name + "': not a picture name, drawn as a missing picture");
        return nullptr;
    }
    std::string path = spritesDir + "/" + name + ".png";
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (!texture) {
        engine::Log::Warning("picture '" + name + "' missing (" + path + ": " + IMG_GetError() +
                             "), drawn as a magenta box");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace backends
