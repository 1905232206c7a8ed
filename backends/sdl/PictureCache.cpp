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

// Width and height from a PNG file's header (signature, then the IHDR chunk); nullopt when the file
// is not a PNG that can be read so far.
std::optional<engine::PictureSize> PngSize(const std::string& path) {
    unsigned char b[24];
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const bool read = SDL_RWread(file, b, 1, sizeof b) == sizeof b;
    SDL_RWclose(file);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || SDL_memcmp(b, signature, 8) != 0 || SDL_memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [&](int at) { return int(b[at]) << 24 | int(b[at + 1]) << 16 | int(b[at + 2]) << 8 | int(b[at + 3]); };
    if (be32(16) <= 0 || be32(20) <= 0) return std::nullopt;
    return engine::PictureSize{be32(16), be32(20)};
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

std::optional<engine::PictureSize> PictureCache::Size(const std::string& name) {
    if (auto it = sizes.find(name); it != sizes.end()) return it->second;
    std::optional<engine::PictureSize> size;
    auto loaded = textures.find(name);
    if (loaded == textures.end() && IsPlainName(name)) size = PngSize(Path(name));
    if (size) {
        ahead.push_back(name);
    } else if (SDL_Texture* texture = Get(name)) {  // not a PNG header we read: the file itself tells
        engine::PictureSize measured;
        SDL_QueryTexture(texture, nullptr, nullptr, &measured.width, &measured.height);
        size = measured;
    }
    sizes.emplace(name, size);
    return size;
}

bool PictureCache::LoadAhead() {
    while (!ahead.empty()) {
        const std::string name = std::move(ahead.front());
        ahead.pop_front();
        if (textures.find(name) != textures.end()) continue;
        Get(name);
        return true;
    }
    return false;
}

SDL_Texture* PictureCache::Load(const std::string& name) {
    if (!IsPlainName(name)) {
        if (FirstReport(name)) engine::Log::Warning("picture '" + name + "': not a picture name, drawn as a magenta box");
        return nullptr;
    }
    std::string path = Path(name);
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
