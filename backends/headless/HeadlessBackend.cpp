/*
 * Runs the app one fixed-length frame per step without a window, and renders the app's last draw
 * list only when a screenshot is asked for.
 */
#include "backends/headless/HeadlessBackend.h"

#include "engine/App.h"

namespace backends {

HeadlessBackend::HeadlessBackend(const std::string& resourcesDir, int w, int h)
    : width(w), height(h), canvas(resourcesDir), platform(w, h) {}

void HeadlessBackend::Attach(engine::App& app) { app.SetScreenSize(width, height); }

bool HeadlessBackend::Step(engine::App& app) {
    app.Frame(kFrameTime);
    // Read after the frame, so the one that requests the quit still completes.
    return !platform.quitRequested;
}

bool HeadlessBackend::Screenshot(engine::App& app, const std::string& path, std::string& error) {
    return canvas.SavePng(app.LastDrawList(), path, error);
}

std::optional<engine::PictureSize> HeadlessBackend::MeasurePicture(const std::string& name) {
    return canvas.MeasurePicture(name);
}

}  // namespace backends
