#include "backends/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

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

PictureCache::PictureCache(SDL_Renderer* r, std::string dir) : renderer(r), spritesDir(std::move(dir)) {
    IMG_Init(IMG_INIT_PNG);  // here, on this thread: decoding threads must find the codec ready
}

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

void PictureCache::Prefetch(const std::vector<const std::string*>& names) {
    struct Job {
        const std::string* name;
        std::string path;
        SDL_Surface* decoded = nullptr;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const std::string* name : names) {
        if (!Has(*name) && IsPlainName(*name) &&
            std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return *j.name == *name; }))
            jobs.push_back({name, Path(*name)});
    }
    if (jobs.size() < 2) return;  // one file is decoded where it is drawn
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].decoded = IMG_Load(jobs[i].path.c_str());
            if (!jobs[i].decoded) jobs[i].error = IMG_GetError();  // errors are kept per thread
        }
    };
    const std::size_t count = std::min<std::size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    for (Job& job : jobs) textures.emplace(*job.name, Adopt(*job.name, job.decoded, job.error));
}

SDL_Texture* PictureCache::Load(const std::string& name) {
    if (!IsPlainName(name)) {
        if (FirstReport(name)) engine::Log::Warning("picture '" + name + "': not a picture name, drawn as a magenta box");
        return nullptr;
    }
    SDL_Surface* decoded = IMG_Load(Path(name).c_str());
    return Adopt(name, decoded, decoded ? "" : IMG_GetError());
}

// The texture of a decoded picture (the surface is freed), or nullptr logged once per name.
SDL_Texture* PictureCache::Adopt(const std::string& name, SDL_Surface* decoded, const std::string& error) {
    SDL_Texture* texture = decoded ? SDL_CreateTextureFromSurface(renderer, decoded) : nullptr;
    const std::string why = decoded && !texture ? SDL_GetError() : error;
    if (decoded) SDL_FreeSurface(decoded);
    if (!texture) {
        if (FirstReport(name))
            engine::Log::Warning("picture '" + name + "' missing (" + Path(name) + ": " + why + "), drawn as a magenta box");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace backends
