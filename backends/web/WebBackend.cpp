#include "backends/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/App.h"

// The page script's side of each call (app/web/page.js).
EM_JS(void, fl_page_picture_name, (int id, const char* file, int w, int h),
      { Module.fl.pictureName(id, UTF8ToString(file), w, h); });
EM_JS(void, fl_page_draw, (const void* quads, int count, int w, int h, int partial, double share),
      { Module.fl.draw(quads, count, w, h, partial, share); });
EM_JS(float, fl_page_word, (int id, const char* text, int px, int bold, int height),
      { return Module.fl.word(id, UTF8ToString(text), px, bold, height); });
EM_JS(void, fl_page_forget_words, (), { Module.fl.forgetWords(); });
EM_JS(void, fl_page_prepare_word, (int id, float r, float g, float b), { Module.fl.prepareWord(id, r, g, b); });
EM_JS(float, fl_page_measure, (const char* text, int px, int bold),
      { return Module.fl.measure(UTF8ToString(text), px, bold); });
EM_JS(int, fl_page_ascent, (int px, int bold), { return Module.fl.ascent(px, bold); });
EM_JS(int, fl_page_line_height, (int px, int bold), { return Module.fl.lineHeight(px, bold); });
EM_JS(void, fl_page_play_music, (const char* clip, int loop, float volume),
      { Module.fl.playMusic(UTF8ToString(clip), loop, volume); });
EM_JS(void, fl_page_stop_music, (), { Module.fl.stopMusic(); });
EM_JS(void, fl_page_music_volume, (float volume), { Module.fl.musicVolume(volume); });
EM_JS(int, fl_page_music_playing, (), { return Module.fl.musicPlaying() ? 1 : 0; });
EM_JS(void, fl_page_play_effect, (const char* clip, float scale), { Module.fl.playEffect(UTF8ToString(clip), scale); });
EM_JS(void, fl_page_effects_volume, (float volume), { Module.fl.effectsVolume(volume); });
EM_JS(void, fl_page_open, (const char* address), { Module.fl.open(UTF8ToString(address)); });
EM_JS(void, fl_page_quit, (), { Module.fl.quit(); });
EM_JS(void, fl_page_share, (const char* subject, const char* text, const char* title),
      { Module.fl.share(UTF8ToString(subject), UTF8ToString(text), UTF8ToString(title)); });
EM_JS(int, fl_page_online, (), { return navigator.onLine ? 1 : 0; });

namespace backends {

namespace {

const float kLongestFrame = 0.1f;  // a tab that slept is not one giant step
const float kFirstFrame = 1.0f / 60;

class ScriptCanvas : public PageCanvas {
public:
    void PictureName(int id, const std::string& name, int w, int h) override { fl_page_picture_name(id, name.c_str(), w, h); }
    float Word(int id, const std::string& text, int px, bool bold, int height) override {
        return fl_page_word(id, text.c_str(), px, bold, height);
    }
    float Measure(const std::string& text, int px, bool bold) override { return fl_page_measure(text.c_str(), px, bold); }
    int Ascent(int px, bool bold) override { return fl_page_ascent(px, bold); }
    int LineHeight(int px, bool bold) override { return fl_page_line_height(px, bold); }
    void ForgetWords() override { fl_page_forget_words(); }
    void PrepareWord(int id, const engine::Color& c) override { fl_page_prepare_word(id, c.r, c.g, c.b); }
    void Draw(const Quad* quads, int count, int w, int h, bool partial, double share) override {
        fl_page_draw(quads, count, w, h, partial ? 1 : 0, share);
    }
};

}  // namespace

WebBackend::WebBackend(const std::string& resourcesDir)
    : page(std::make_unique<ScriptCanvas>()), canvas(resourcesDir, *page) {}

WebBackend::~WebBackend() = default;

void WebBackend::Resize(engine::App& app, int w, int h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    app.SetScreenSize(width, height);
    canvas.Invalidate();
}

void WebBackend::Frame(engine::App& app, double nowMs) {
    // The first frame counts as one 60th of a second, as the desktop's first step does.
    const float dt = lastMs < 0 ? kFirstFrame : std::clamp(static_cast<float>((nowMs - lastMs) / 1000.0), 0.0f, kLongestFrame);
    lastMs = nowMs;
    app.Frame(dt);
}

void WebBackend::PlayMusic(const std::string& clip, bool loop, float volume) { fl_page_play_music(clip.c_str(), loop, volume); }
void WebBackend::StopMusic() { fl_page_stop_music(); }
void WebBackend::SetMusicVolume(float volume) { fl_page_music_volume(volume); }
bool WebBackend::IsMusicPlaying() const { return fl_page_music_playing() != 0; }
void WebBackend::PlayEffect(const std::string& clip, float volumeScale) { fl_page_play_effect(clip.c_str(), volumeScale); }
void WebBackend::SetEffectsVolume(float volume) { fl_page_effects_volume(volume); }

void WebBackend::OpenAddress(const std::string& address) { fl_page_open(address.c_str()); }
void WebBackend::Quit() { fl_page_quit(); }
void WebBackend::Share(const std::string& subject, const std::string& text, const std::string& title) {
    fl_page_share(subject.c_str(), text.c_str(), title.c_str());
}
bool WebBackend::IsInternetReachable() { return fl_page_online() != 0; }

}  // namespace backends
