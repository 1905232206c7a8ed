#pragma once
// Pictures by name, loaded once from <Resources>/Sprites/<name>.png into textures of one renderer.
// A missing or unreadable picture is logged once per name and answered with nullptr from then on.
// Measuring a picture reads only its file's header: a screen builds all its popups and panels at
// once, but the first frame should not wait for the pictures of those it does not show. What was
// measured and not yet drawn is loaded later, one at a time (LoadAhead). Pictures a frame is about to
// draw for the first time are decoded a few files at a time (Prefetch).
#include <SDL.h>

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"

namespace backends {

class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, std::string spritesDir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    SDL_Texture* Get(const std::string& name);
    // The picture's size in pixels; nullopt when there is no such picture.
    std::optional<engine::PictureSize> Size(const std::string& name);
    // Loads one picture that was measured but has not been drawn yet; false when none is left.
    bool LoadAhead();
    // Loads those of the named pictures not loaded yet, decoding their files side by side.
    void Prefetch(const std::vector<const std::string*>& names);
    bool Has(const std::string& name) const { return textures.find(name) != textures.end(); }

private:
    SDL_Texture* Load(const std::string& name);
    SDL_Texture* Adopt(const std::string& name, SDL_Surface* decoded, const std::string& error);
    std::string Path(const std::string& name) const { return spritesDir + "/" + name + ".png"; }

    SDL_Renderer* renderer;
    std::string spritesDir;
    std::unordered_map<std::string, SDL_Texture*> textures;  // nullptr: known missing
    std::unordered_map<std::string, std::optional<engine::PictureSize>> sizes;
    std::deque<std::string> ahead;  // measured, not loaded yet
};

}  // namespace backends
