#pragma once
// Pictures by name, loaded once from <Resources>/Sprites/<name>.png into textures of one renderer.
// A missing or unreadable picture is logged once per name and answered with nullptr from then on.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace backends {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string spritesDir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* Get(const std::string& name);

private:
    SDL_Texture* Load(const std::string& name);

    SDL_Renderer* renderer;
    std::string spritesDir;
    std::unordered_map<std::string, SDL_Texture*> textures;  // nullptr: known missing
};

}  // namespace backends
