#pragma once
// One run of a program (game or editor), from parsed flags to exit status:
//   save folder created, app log opened (<save dir>/frostline.log), script checked whole,
//   store opened, clock chosen (simulated for headless runs, scripts and --clock), backend opened
//   (headless or the SDL window), App made, the program's scenes registered, first scene loaded,
//   then the script, --frames, or the window's loop until it is closed; finally --screenshot and
//   --dump-state are written and the store flushed.
// Exit status: 0 done, 1 the run failed (no window, a script command that could not be done, a file
// that could not be written), 2 bad usage (flags, script lines).
#include <functional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/KeyValueStore.h"

namespace engine {
class App;
}

namespace app {

struct Program {
    std::string name;                  // in messages: "frostline"
    std::string title = "Frostline";   // the window's title
    ProgramFlags flags;                // its command line
    WindowSize window{450, 800};       // the window without --window, shrunk to fit the screen
    bool sound = true;                 // false: no audio device is opened
    std::string firstScene;            // loaded at start
    // Registers the program's scenes; the store lives as long as the run.
    std::function<void(engine::App&, engine::KeyValueStore&)> registerScenes;
};

// Parses the arguments (argv[0] excluded) and runs; returns the exit status.
int RunProgram(const Program& program, const std::vector<std::string>& args, const std::string& programDir);
// For main(): the folder the running program lives in.
std::string ProgramDir(const char* argv0);

}  // namespace app
