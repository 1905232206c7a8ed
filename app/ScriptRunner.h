#pragma once
// Runs a parsed script against a live App through a backend's frames. Presses go through the
// engine's input like a player's, so the game's own guards apply:
//   tap R C      press on the cell, hold one frame, release (3 frames)
//   swipe R C d  press on the cell, move one cell towards d over two frames, release (4 frames)
//   drag ...     press, eight moves, release (10 frames)
//   click NAME   press and release at the centre of the shown node (2 frames); a widget that no
//                canvas rectangle covers but that takes no hit itself (off screen) is clicked directly
//   back, key, type   one frame each
// A script that starts before any frame ran first runs one frame, so the first screen exists.
// If the game quits, the rest of the script is skipped (logged), which is not a failure.
#include <string>

#include "app/Script.h"
#include "backends/sdl/FrameDriver.h"
#include "engine/KeyValueStore.h"
#include "engine/Math.h"
#include "engine/ScriptHooks.h"

namespace engine {
class App;
class SimClock;
class Node;
}  // namespace engine

namespace app {

class ScriptRunner {
public:
    // clock: the run's simulated clock (for `clock`); nullptr when the run follows the real clock.
    ScriptRunner(engine::App& app, backends::FrameDriver& driver, engine::KeyValueStore& store,
                 engine::SimClock* clock);

    // False with "FILE:LINE: problem" at the first command that cannot be done.
    bool Run(const Script& script, const std::string& fileName, std::string& error);
    // Runs n frames; false once the game has asked to end.
    bool Frames(int n);
    bool Ended() const { return ended; }

private:
    std::string Do(const ScriptCommand& c);
    std::string Tap(const ScriptCommand& c);
    std::string Locate(const ScriptCommand& c, engine::CellPoint& cell);
    std::string Swipe(const ScriptCommand& c);
    std::string Drag(const ScriptCommand& c);
    std::string Click(const ScriptCommand& c);
    std::string Type(const ScriptCommand& c);
    std::string Clock(const ScriptCommand& c);
    std::string PressAt(engine::Vec2 screen);
    std::string Gesture(engine::Vec2 from, engine::Vec2 to, int moves);

    engine::App& app;
    backends::FrameDriver& driver;
    engine::KeyValueStore& store;
    engine::SimClock* clock;
    bool ended = false;
};

}  // namespace app
