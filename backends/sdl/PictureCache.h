#pragma once
// Pictures by name, loaded once from <Resources>/Sprites/<name>.png into textures of one renderer.
// A missing or unreadable picture is logged once per name and answered with nullptr from then on.
// Measuring a picture reads only its file's header: a screen builds all its popups and panels at
// once, but the first frame should not wait for the pictures of those it does not show. What was
// measured and not yet drawn is loaded later, one at a time (LoadAhead). Pictures a frame is about to
// draw for the first time are decoded a few files at a time (Load).
//
// The pictures are painted for a large screen; a texture keeps only what the window shows of one.
// Each is shrunk from its file when it is loaded, to the scale it is first drawn at, and never below
// the scale the window shows its painted density at (Sprites/manifest.json gives pixels per layout
// or world unit; a picture it does not list and that is not drawn yet is loaded whole): a picture at
// rest is then drawn at its texture's own size, resampled once from the file. A pulse or a popup's
// overshoot draws it up to kRoom larger as it is; drawn larger than that (a bigger window, a zoom) it
// is made again from its file at the new scale. Sizes answered are always the file's own.
#include <SDL.h>

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"

namespace backends {

// `source` scaled down to width × height (each no larger than the source's) by averaging the source
// pixels each target pixel covers, colours weighted by their alpha; a new ARGB8888 surface, or
// nullptr when it cannot be made.
SDL_Surface* ShrinkPicture(SDL_Surface* source, int width, int height);

class PictureCache {
public:
    // A texture is drawn up to this much larger than its scale before it is made again.
    static constexpr float kRoom = 1.125f;

    PictureCache(SDL_Renderer* renderer, std::string spritesDir);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture's texture (of any scale: draw it through normalised source rectangles); nullptr
    // when there is no such picture. Loads it at its painted density's scale when not loaded yet.
    SDL_Texture* Get(const std::string& name);
    // The picture's size in pixels, as in its file; nullopt when there is no such picture.
    std::optional<engine::PictureSize> Size(const std::string& name);
    // Loads one picture that was measured but has not been drawn yet; false when none is left.
    bool LoadAhead();
    bool Has(const std::string& name) const { return textures.find(name) != textures.end(); }
    // The scale of its file's size its texture holds (1 for none or a missing picture).
    float Scale(const std::string& name) const;

    // What one layout unit (the 720 × 1280 canvas) and one world unit are on screen now, in px.
    void SetScreen(float canvasScale, float worldPixelsPerUnit);
    // The scale of its file's size at which `name` is drawn `drawn` px large from `source` of it;
    // 0 when its texture already holds that much (or it is missing).
    float Shortfall(const std::string& name, const engine::Vec2& drawn, const engine::Rect& source);
    struct Wanted {
        const std::string* name;
        float scale;
    };
    // Loads the wanted pictures not loaded yet and makes again those of too small a texture (the
    // largest scale wanted of each), decoding their files side by side. Textures replaced are
    // handed to the caller through Replaced(), which must destroy them.
    void Load(const std::vector<Wanted>& wanted);
    std::vector<SDL_Texture*>& Replaced() { return replaced; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: known missing
        float scale = 1;                 // of the file's size
        engine::PictureSize full;
    };
    struct Density {
        float pixelsPerUnit = 0;
        bool world = false;
    };
    Entry Make(const std::string& name, SDL_Surface* decoded, engine::PictureSize full, const std::string& error);
    void Store(const std::string& name, Entry entry);
    float BaseScale(const std::string& name);
    void ReadManifest();
    std::string Path(const std::string& name) const { return spritesDir + "/" + name + ".png"; }

    SDL_Renderer* renderer;
    std::string spritesDir;
    std::unordered_map<std::string, Entry> textures;
    std::unordered_map<std::string, std::optional<engine::PictureSize>> sizes;
    std::deque<std::string> ahead;  // measured, not loaded yet
    std::unordered_map<std::string, Density> densities;
    bool manifestRead = false;
    float canvasScale = 1, worldPixelsPerUnit = 0;
    std::vector<SDL_Texture*> replaced;
};

}  // namespace backends
