#pragma once
// The desktop backend: a resizable window (portrait by default) drawn by SDL's renderer, SDL_mixer
// audio (its device opened just after the first frame is shown), SDL input and platform services.
// Each Step paces itself to 60 frames a second (vsync where the display has it, else a wait on
// events), 30 once nothing new has been shown for a second and 15 after four more; a frame whose
// draw list equals the one on screen is not drawn again, so a game with nothing moving costs almost
// no CPU, and of a frame that changed only what changed is redrawn (RetainedFrame.h).
#include <SDL.h>

#include <memory>
#include <string>

#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/FrameDriver.h"
#include "backends/sdl/MixerAudio.h"
#include "backends/sdl/RetainedFrame.h"
#include "backends/sdl/SdlPlatform.h"
#include "backends/sdl/SoftwareCanvas.h"
#include "engine/Backend.h"
#include "engine/NullBackend.h"

namespace backends {

struct SdlConfig {
    std::string resourcesDir;
    std::string title = "Frostline";
    int width = 450, height = 800;
    bool fitScreen = false;  // shrink the window, keeping its shape, until it fits the screen's free area
    bool fullscreen = false;
    bool mute = false;       // no audio device is opened at all
    bool fixedStep = false;  // frames of exactly 1/60 s (scripts), still paced to real time
};

class SdlBackend : public FrameDriver, public engine::Renderer {
public:
    // nullptr and a message when no window can be opened (no display).
    static std::unique_ptr<SdlBackend> Open(const SdlConfig& config, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The parts to construct the App with; then call Attach(app).
    engine::Backend Parts();
    void Attach(engine::App& app);

    bool Step(engine::App& app) override;
    bool Screenshot(engine::App& app, const std::string& path, std::string& error) override;

    void Draw(const engine::DrawList& list) override;
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name) override;

    bool HasVsync() const { return vsync; }
    int FramesDrawn() const { return framesDrawn; }
    bool AudioOpened() const { return mixer && mixer->Opened(); }

private:
    SdlBackend() = default;
    bool Create(const SdlConfig& config, std::string& error);
    void PollEvents(engine::App& app);
    void UpdateScreenSize(engine::App& app);
    void OpenAudioAfterFirstPresent();
    void Pace();

    SdlConfig config;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<DrawListRenderer> drawer;
    std::unique_ptr<MixerAudio> mixer;
    engine::NullAudio silent;
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<SoftwareCanvas> shots;  // made on the first screenshot

    std::unique_ptr<RetainedFrame> kept;  // what is on screen now
    bool dirty = true;                    // the window needs presenting whatever the list says
    bool closed = false;
    bool vsync = false;
    bool onSurface = false;  // SDL's software renderer on the window's surface, which keeps its pixels
    float pixelScale = 1;
    Uint64 frameStart = 0;
    int framesDrawn = 0;
    int restingSteps = 0;  // steps since an event came or something moved
    bool presentedLastStep = false;
};

}  // namespace backends
