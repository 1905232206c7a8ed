/*
 * Keeps render-target textures that hold part of a picture already scaled to one size, keyed by
 * picture, source rectangle and output size. Get makes an entry on the first request and stamps it
 * with the frame counter on each one; EndFrame advances that counter and drops stale entries, and
 * Forget drops those of one picture. The cache owns its textures, so a pointer from Get lasts only
 * until its entry is dropped.
 */
#include "backends/sdl/ScaledPictures.h"

#include <climits>

namespace backends {

namespace {
const long kKeepFrames = 300;
}  // namespace

ScaledPictures::~ScaledPictures() {
    for (auto& [key, entry] : entries) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
}

SDL_Texture* ScaledPictures::Get(SDL_Texture* picture, const SDL_Rect& source, int width, int height) {
    const Key key{picture, source.x, source.y, source.w, source.h, width, height};
    auto it = entries.find(key);
    // A failed Make is stored too, as nullptr, so the same request is not tried again until its
    // entry is dropped.
    if (it == entries.end()) it = entries.emplace(key, Entry{Make(picture, source, width, height), 0}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

// Scales by a plain copy into a target texture: the renderer's own scaling, done once.
SDL_Texture* ScaledPictures::Make(SDL_Texture* picture, const SDL_Rect& source, int width, int height) {
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(picture, &blend);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    // Without blending or modulation the copy takes the picture's own colours and alpha; the saved
    // settings go back afterwards, whether or not the copy worked.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    bool ok = SDL_SetRenderTarget(renderer, scaled) == 0 && SDL_RenderCopy(renderer, picture, &source, nullptr) == 0;
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(picture, blend);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    if (!ok) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    return scaled;
}

void ScaledPictures::Forget(SDL_Texture* picture) {
    // Keys sort by picture first, so the INT_MIN fields land on its first entry. Entries left
    // behind could match a later texture given the same address.
    for (auto it = entries.lower_bound(Key{picture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         it != entries.end() && std::get<0>(it->first) == picture;) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries.erase(it);
    }
}

void ScaledPictures::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        // An entry last used at frame 10 is still kept at 310 and goes at 311.
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
