#pragma once
// What the app's run loop and script runner need of a backend: one frame at a time, and a picture
// of the last frame.
#include <string>

namespace engine {
class App;
}

namespace backends {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // Feeds input, runs app.Frame once and shows the result. False once the run should end (the
    // window was closed or the game asked to quit).
    virtual bool Step(engine::App& app) = 0;
    // Writes the last frame's draw list as a PNG; false with a message naming the file on failure.
    virtual bool Screenshot(engine::App& app, const std::string& path, std::string& error) = 0;
};

}  // namespace backends
