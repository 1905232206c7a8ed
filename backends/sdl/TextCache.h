#pragma once
// Rendered runs of text, kept as white textures (tinted when drawn) so that a screen whose texts do
// not change renders no glyph after its first frame. Entries unused for a few seconds are dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace backends {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // nullptr for empty text or a failed render
    int width = 0, height = 0;
    mutable long lastUsed = 0;  // the cache's frame count when it was last asked for
};

class TextCache {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextTexture& Get(const std::string& utf8, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    int Ascent(int pixelSize, bool bold);
    // Keeps a text got earlier from being dropped, as asking for it again would.
    void Touch(const TextTexture& text) const { text.lastUsed = frame; }
    // Called once per frame, after drawing.
    void EndFrame();
    size_t Size() const { return entries.size(); }

private:
    using Key = std::tuple<std::string, int, bool>;

    TTF_Font* Font(int pixelSize, bool bold);
    TextTexture Render(const std::string& utf8, int pixelSize, bool bold);

    SDL_Renderer* renderer;
    std::map<Key, TextTexture> entries;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    bool fontFailureLogged = false;
    long frame = 0;
};

}  // namespace backends
