#pragma once
// Pictures scaled once to the size they are drawn at, for software renderers. A software renderer
// scales a picture while it copies it, and where a clip rectangle cuts the copy it scales the part
// that is left a little differently from the whole; a copy at its own size is the same under any
// clip. Drawing pre-scaled pictures therefore lets a frame be redrawn in pieces and still match a
// whole redraw pixel for pixel. Entries unused for a few seconds are dropped.
#include <SDL.h>

#include <map>
#include <tuple>

namespace backends {

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // `source` of `picture` scaled to width × height; nullptr when that cannot be made. Leaves the
    // renderer's target as it was; its clip rectangle must be set again afterwards.
    SDL_Texture* Get(SDL_Texture* picture, const SDL_Rect& source, int width, int height);
    // Drops what was made of `picture` (about to be destroyed).
    void Forget(SDL_Texture* picture);
    // Called once per frame, after drawing.
    void EndFrame();

private:
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    SDL_Texture* Make(SDL_Texture* picture, const SDL_Rect& source, int width, int height);

    SDL_Renderer* renderer;
    std::map<Key, Entry> entries;
    long frame = 0;
};

}  // namespace backends
