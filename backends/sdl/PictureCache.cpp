#include "backends/sdl/PictureCache.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "backends/sdl/ResourceName.h"
#include "engine/JsonText.h"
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

// The source pixels one target pixel covers along one axis, with the share of each.
struct Span {
    int first = 0, count = 0, weights = 0;  // weights: index of the first share
};

void Spans(int from, int to, std::vector<Span>& spans, std::vector<float>& shares) {
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step, end = std::min<double>(from, (i + 1) * step);
        Span s{static_cast<int>(begin), 0, static_cast<int>(shares.size())};
        for (int j = s.first; j < from && j < end; ++j, ++s.count)
            shares.push_back(static_cast<float>((std::min<double>(end, j + 1) - std::max<double>(begin, j)) / step));
        spans.push_back(s);
    }
}

// The size of a picture of `full` px kept at `scale`, at least one pixel: whole pixels of what it is
// drawn at, as a software renderer keeps them, so that it is drawn at its own size.
int Scaled(int full, float scale) { return std::clamp(static_cast<int>(full * scale + 0.01f), 1, full); }

// Shrinks a picture fed one source row at a time, top to bottom (ARGB8888 pixels): each source row
// is summed, premultiplied, into the one or two target rows it covers; a target row is averaged
// across and written out once its last source row has come.
class Shrinker {
public:
    Shrinker(int fromWidth, int fromHeight, SDL_Surface* out) : width(fromWidth), out(out) {
        Spans(fromWidth, out->w, across, acrossShares);
        Spans(fromHeight, out->h, down, downShares);
        for (std::vector<float>& line : lines) line.assign(static_cast<std::size_t>(fromWidth) * 4, 0.0f);
    }

    void Row(const Uint32* row) {
        for (int t = target; t < std::min(target + 2, out->h); ++t) {
            const Span& span = down[t];
            if (y < span.first || y >= span.first + span.count) continue;
            Add(row, downShares[span.weights + y - span.first], lines[t - target]);
        }
        if (target < out->h && y == down[target].first + down[target].count - 1) {
            Emit(lines[0], target++);
            std::swap(lines[0], lines[1]);
            std::fill(lines[1].begin(), lines[1].end(), 0.0f);
        }
        ++y;
    }

private:
    void Add(const Uint32* row, float share, std::vector<float>& line) const {
        for (int x = 0; x < width; ++x) {
            const Uint32 p = row[x];
            const float a = static_cast<float>(p >> 24) * share;
            float* l = &line[static_cast<std::size_t>(x) * 4];
            l[0] += static_cast<float>((p >> 16) & 0xff) * a;
            l[1] += static_cast<float>((p >> 8) & 0xff) * a;
            l[2] += static_cast<float>(p & 0xff) * a;
            l[3] += a;
        }
    }

    void Emit(const std::vector<float>& line, int row) const {
        auto* target = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<std::size_t>(row) * out->pitch);
        auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
        for (int x = 0; x < out->w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < across[x].count; ++k) {
                const float share = acrossShares[across[x].weights + k];
                const float* l = &line[static_cast<std::size_t>(across[x].first + k) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += l[c] * share;
            }
            const float a = sum[3];
            target[x] = a > 0 ? byte(a) << 24 | byte(sum[0] / a) << 16 | byte(sum[1] / a) << 8 | byte(sum[2] / a) : 0;
        }
    }

    int width;
    SDL_Surface* out;
    std::vector<Span> across, down;
    std::vector<float> acrossShares, downShares;
    std::vector<float> lines[2];  // the current target row and the next
    int y = 0, target = 0;
};

// A PNG file decoded row by row straight into the picture shrunk to `scale`, so that its full-size
// pixels are never held at once; also gives the file's size. nullptr when the file cannot be read
// this way (the caller then decodes it whole, which also names the fault).
SDL_Surface* LoadShrunk(const std::string& path, float scale, engine::PictureSize& full) {
    struct Reading {
        std::FILE* file = nullptr;
        png_structp png = nullptr;
        png_infop info = nullptr;
        SDL_Surface* out = nullptr;
        std::unique_ptr<Shrinker> shrinker;
        std::vector<png_byte> bytes;
        std::vector<Uint32> row;
        ~Reading() {
            if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
            if (file) std::fclose(file);
            if (out) SDL_FreeSurface(out);
        }
    };
    const auto reading = std::make_unique<Reading>();
    Reading* const r = reading.get();  // the state lives on the heap: a decoding fault jumps back here
    if (!(r->file = std::fopen(path.c_str(), "rb"))) return nullptr;
    r->png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
        [](png_structp, png_const_charp) {});
    if (!r->png || !(r->info = png_create_info_struct(r->png))) return nullptr;
    if (setjmp(png_jmpbuf(r->png))) return nullptr;
    png_init_io(r->png, r->file);
    png_read_info(r->png, r->info);
    const int w = static_cast<int>(png_get_image_width(r->png, r->info));
    const int h = static_cast<int>(png_get_image_height(r->png, r->info));
    if (w <= 0 || h <= 0 || png_get_interlace_type(r->png, r->info) != PNG_INTERLACE_NONE) return nullptr;
    // Every kind of PNG as 8-bit RGBA.
    png_set_expand(r->png);
    png_set_strip_16(r->png);
    png_set_gray_to_rgb(r->png);
    png_set_add_alpha(r->png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r->png, r->info);
    if (png_get_rowbytes(r->png, r->info) != static_cast<std::size_t>(w) * 4) return nullptr;
    full = {w, h};
    r->out = SDL_CreateRGBSurfaceWithFormat(0, Scaled(w, scale), Scaled(h, scale), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->out) return nullptr;
    r->shrinker = std::make_unique<Shrinker>(w, h, r->out);
    r->bytes.resize(static_cast<std::size_t>(w) * 4);
    r->row.resize(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        png_read_row(r->png, r->bytes.data(), nullptr);
        for (int x = 0; x < w; ++x) {
            const png_byte* p = &r->bytes[static_cast<std::size_t>(x) * 4];
            r->row[x] = Uint32{p[3]} << 24 | Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2];
        }
        r->shrinker->Row(r->row.data());
    }
    return std::exchange(r->out, nullptr);
}

}  // namespace

SDL_Surface* ShrinkPicture(SDL_Surface* source, int width, int height) {
    if (!source || width < 1 || height < 1 || width > source->w || height > source->h) return nullptr;
    SDL_Surface* src = source->format->format == SDL_PIXELFORMAT_ARGB8888
                           ? source
                           : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_LockSurface(src) == 0) {
        Shrinker shrinker(src->w, src->h, out);
        for (int y = 0; y < src->h; ++y)
            shrinker.Row(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + static_cast<std::size_t>(y) * src->pitch));
        SDL_UnlockSurface(src);
    } else if (out) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    if (src != source) SDL_FreeSurface(src);
    return out;
}

PictureCache::PictureCache(SDL_Renderer* r, std::string dir) : renderer(r), spritesDir(std::move(dir)) {
    IMG_Init(IMG_INIT_PNG);  // here, on this thread: decoding threads must find the codec ready
}

PictureCache::~PictureCache() {
    for (auto& [name, entry] : textures) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (SDL_Texture* texture : replaced) SDL_DestroyTexture(texture);
}

SDL_Texture* PictureCache::Get(const std::string& name) {
    auto it = textures.find(name);
    if (it != textures.end()) return it->second.texture;
    const float base = BaseScale(name);
    Load({{&name, base > 0 ? base : 1.0f}});
    it = textures.find(name);
    return it != textures.end() ? it->second.texture : nullptr;
}

float PictureCache::Scale(const std::string& name) const {
    auto it = textures.find(name);
    return it != textures.end() && it->second.texture ? it->second.scale : 1.0f;
}

std::optional<engine::PictureSize> PictureCache::Size(const std::string& name) {
    if (auto it = sizes.find(name); it != sizes.end()) return it->second;
    std::optional<engine::PictureSize> size;
    auto loaded = textures.find(name);
    if (loaded != textures.end()) {
        if (loaded->second.texture) size = loaded->second.full;
    } else if (IsPlainName(name)) {
        size = PngSize(Path(name));
    }
    if (size && loaded == textures.end()) {
        ahead.push_back(name);
    } else if (!size && loaded == textures.end() && Get(name)) {  // not a PNG header we read: the file itself tells
        size = textures.find(name)->second.full;
    }
    sizes.emplace(name, size);
    return size;
}

bool PictureCache::LoadAhead() {
    while (!ahead.empty()) {
        const std::string name = std::move(ahead.front());
        ahead.pop_front();
        if (Has(name)) continue;
        Get(name);
        return true;
    }
    return false;
}

void PictureCache::SetScreen(float canvas, float world) {
    canvasScale = canvas > 0 ? canvas : 1;
    worldPixelsPerUnit = world;
}

float PictureCache::Shortfall(const std::string& name, const engine::Vec2& drawn, const engine::Rect& source) {
    auto it = textures.find(name);
    std::optional<engine::PictureSize> full;
    if (it == textures.end()) {
        full = Size(name);  // from its header, or loaded where that cannot tell
        it = textures.find(name);
    } else if (it->second.texture) {
        full = it->second.full;
    }
    if (!full) return 0;
    const float across = source.w > 0 ? drawn.x / (source.w * full->width) : 0;
    const float down = source.h > 0 ? drawn.y / (source.h * full->height) : 0;
    const float scale = std::min(1.0f, std::max(across, down));
    if (it != textures.end() && (!it->second.texture || it->second.scale * kRoom >= scale)) return 0;
    return std::max(scale, 1e-6f);
}

void PictureCache::Load(const std::vector<Wanted>& wanted) {
    struct Job {
        const std::string* name;
        float scale;
        std::string path;
        SDL_Surface* decoded = nullptr;
        engine::PictureSize full;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const Wanted& w : wanted) {
        auto same = std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return *j.name == *w.name; });
        if (same != jobs.end()) {
            same->scale = std::max(same->scale, w.scale);
            continue;
        }
        if (!IsPlainName(*w.name)) {
            if (FirstReport(*w.name))
                engine::Log::Warning("picture '" + *w.name + "': not a picture name, drawn as a magenta box");
            Store(*w.name, Entry{});
            continue;
        }
        jobs.push_back({w.name, w.scale, Path(*w.name)});
    }
    for (Job& job : jobs) job.scale = std::min(1.0f, std::max(job.scale, BaseScale(*job.name)));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            if (job.scale < 1 && (job.decoded = LoadShrunk(job.path, job.scale, job.full))) continue;
            job.decoded = IMG_Load(job.path.c_str());
            if (!job.decoded) {
                job.error = IMG_GetError();  // errors are kept per thread
                continue;
            }
            job.full = {job.decoded->w, job.decoded->h};
            const int w = Scaled(job.full.width, job.scale), h = Scaled(job.full.height, job.scale);
            if (w == job.full.width && h == job.full.height) continue;
            if (SDL_Surface* shrunk = ShrinkPicture(job.decoded, w, h)) {
                SDL_FreeSurface(job.decoded);
                job.decoded = shrunk;
            }
        }
    };
    const std::size_t count = std::min<std::size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    for (Job& job : jobs) Store(*job.name, Make(*job.name, job.decoded, job.full, job.error));
}

void PictureCache::Store(const std::string& name, Entry entry) {
    auto [it, fresh] = textures.try_emplace(name, entry);
    if (fresh) return;
    if (!entry.texture) return;  // the file went bad meanwhile: what is on screen stays
    if (it->second.texture) replaced.push_back(it->second.texture);
    it->second = entry;
}

// The texture of a decoded picture of a file `full` px large (the surface is freed), or a missing
// entry, logged once per name.
PictureCache::Entry PictureCache::Make(const std::string& name, SDL_Surface* decoded, engine::PictureSize full,
                                       const std::string& error) {
    Entry entry;
    if (decoded) {
        entry.full = full;
        if (decoded->w < full.width || decoded->h < full.height)
            entry.scale = std::min(static_cast<float>(decoded->w) / full.width, static_cast<float>(decoded->h) / full.height);
        entry.texture = SDL_CreateTextureFromSurface(renderer, decoded);
    }
    const std::string why = decoded && !entry.texture ? SDL_GetError() : error;
    if (decoded) SDL_FreeSurface(decoded);
    if (!entry.texture) {
        if (FirstReport(name))
            engine::Log::Warning("picture '" + name + "' missing (" + Path(name) + ": " + why + "), drawn as a magenta box");
        return Entry{};
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

// The scale the window shows the picture's painted density at; 0 when its density is not known.
float PictureCache::BaseScale(const std::string& name) {
    if (!manifestRead) ReadManifest();
    auto it = densities.find(name);
    if (it == densities.end() || it->second.pixelsPerUnit <= 0) return 0;
    const float screenPerUnit = it->second.world ? worldPixelsPerUnit : canvasScale;
    if (screenPerUnit <= 0) return 0;
    return std::min(1.0f, screenPerUnit / it->second.pixelsPerUnit);
}

// Sprites/manifest.json, as the art build writes it: {"pictures": [{"name", "pixelsPerUnit",
// "board"}...]}. Without it (a player's own pictures, a test folder) pictures are sized as drawn.
void PictureCache::ReadManifest() {
    manifestRead = true;
    std::ifstream file(spritesDir + "/manifest.json", std::ios::binary);
    if (!file) return;
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json manifest;
    if (std::string error = engine::JsonText::Parse(text.str(), manifest); !error.empty()) {
        engine::Log::Warning(spritesDir + "/manifest.json: " + error + "; pictures are sized as drawn");
        return;
    }
    const auto list = manifest.find("pictures");
    if (list == manifest.end() || !list->is_array()) return;
    for (const nlohmann::json& p : *list) {
        if (!p.is_object()) continue;
        const auto name = p.find("name"), ppu = p.find("pixelsPerUnit"), board = p.find("board");
        if (name == p.end() || !name->is_string() || ppu == p.end() || !ppu->is_number()) continue;
        densities[name->get<std::string>()] = {ppu->get<float>(), board != p.end() && board->is_boolean() && board->get<bool>()};
    }
}

}  // namespace backends
