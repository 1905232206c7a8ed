#pragma once
// The browser backend: the page's canvas, pointer and keys, WebAudio and the platform's services,
// reached through the page script (app/web/page.js, functions under Module.fl). The page calls
// Frame once per animation callback; the drawing is WebCanvas's, a frame that draws handed to the
// page as one list of quads in the module's memory, in one call.
#include <memory>
#include <string>

#include "backends/web/WebCanvas.h"
#include "engine/Backend.h"

namespace engine {
class App;
}

namespace backends {

class WebBackend : public engine::AudioOutput, public engine::Platform {
public:
    // Picture sizes come from <resourcesDir>/Sprites/manifest.json; the page loads the pictures.
    explicit WebBackend(const std::string& resourcesDir);
    ~WebBackend() override;

    engine::Backend Parts() { return {&canvas, this, this}; }
    // One animation callback: time in milliseconds as the page's clock gives it.
    void Frame(engine::App& app, double nowMs);
    // The canvas' size in device pixels changed (resize, rotation, zoom).
    void Resize(engine::App& app, int width, int height);
    void Invalidate() { canvas.Invalidate(); }
    void PictureReady(int id) { canvas.PictureReady(id); }
    void Prepare(const engine::DrawItem& text) { canvas.Prepare(text); }
    int WordsStarted() const { return canvas.WordsStarted(); }
    void DrawWhole() { canvas.DrawWhole(); }

    // engine::AudioOutput
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;
    void PlayEffect(const std::string& clip, float volumeScale) override;
    void SetEffectsVolume(float volume) override;
    // engine::Platform
    void OpenAddress(const std::string& address) override;
    void Quit() override;
    void Share(const std::string& subject, const std::string& text, const std::string& title) override;
    bool IsInternetReachable() override;
    engine::PictureSize ScreenSize() override { return {width, height}; }

private:
    std::unique_ptr<PageCanvas> page;
    WebCanvas canvas;
    int width = 720, height = 1280;
    double lastMs = -1;
};

}  // namespace backends
