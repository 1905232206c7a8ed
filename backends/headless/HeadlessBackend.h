#pragma once
// No window: frames of exactly 1/60 s, input only from scripts, audio tracked but silent, the last
// frame rendered to PNG on request by SDL's software renderer. Needs no display or audio device.
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/FrameDriver.h"
#include "backends/sdl/SoftwareCanvas.h"
#include "engine/Backend.h"
#include "engine/NullBackend.h"

namespace backends {

class HeadlessBackend : public FrameDriver, public engine::Renderer {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    HeadlessBackend(const std::string& resourcesDir, int width, int height);

    // The parts to construct the App with; then call Attach(app).
    engine::Backend Parts() { return {this, &audio, &platform}; }
    void Attach(engine::App& app);

    bool Step(engine::App& app) override;
    bool Screenshot(engine::App& app, const std::string& path, std::string& error) override;

    void Draw(const engine::DrawList&) override {}  // the App keeps the list; drawn on request only
    std::optional<engine::PictureSize> MeasurePicture(const std::string& name) override;

    engine::NullAudio& Audio() { return audio; }
    HeadlessPlatform& Platform() { return platform; }

private:
    int width, height;
    SoftwareCanvas canvas;
    engine::NullAudio audio;
    HeadlessPlatform platform;
};

}  // namespace backends
