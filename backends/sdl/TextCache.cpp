#include "backends/sdl/TextCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace backends {

namespace {
const long kKeepFrames = 300;
const int kMaxPixelSize = 1000;
}  // namespace

TextCache::TextCache(SDL_Renderer* r) : renderer(r) {
    if (!TTF_WasInit() && TTF_Init() != 0) engine::Log::Error(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, text] : entries) {
        if (text.texture) SDL_DestroyTexture(text.texture);
    }
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!font && !fontFailureLogged) {
        fontFailureLogged = true;
        engine::Log::Error(std::string("text: cannot open DejaVu Sans (") + TTF_GetError() +
                           "); texts are not drawn. Install fonts-dejavu-core.");
    }
    fonts.emplace(key, font);
    return font;
}

TextTexture TextCache::Render(const std::string& utf8, int pixelSize, bool bold) {
    TextTexture out;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return out;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return out;
    out.texture = SDL_CreateTextureFromSurface(renderer, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

const TextTexture& TextCache::Get(const std::string& utf8, int pixelSize, bool bold) {
    Key key{utf8, pixelSize, bold};
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(key, Render(utf8, pixelSize, bold)).first;
    it->second.lastUsed = frame;
    return it->second;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int TextCache::Ascent(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontAscent(font) : pixelSize;
}

void TextCache::EndFrame() {
    ++frame;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
