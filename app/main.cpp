// frostline: the game.
#include <cstdio>
#include <random>

#include "app/Program.h"
#include "app/TitleScene.h"
#include "play/GamePlayScene.h"
#include "launch/StartUp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = app::ProgramDir(argv[0]);
    app::Program program;
    program.name = "frostline";
    // Flags are checked again by RunProgram; here they only pick the first screen.
    const app::ParsedOptions parsed = app::ParseOptions(args, programDir, program.name);
    GamePlayScene::LaunchLevel launch;
    // With an exit code already set, launch keeps its defaults and RunProgram, which gets the same
    // arguments, deals with them. A level that cannot be read ends the program here, before
    // RunProgram is called.
    if (!parsed.exitCode) {
        auto read = GamePlayScene::ReadLaunch(parsed.options.level, parsed.options.levelFile);
        if (!read) {
            std::fprintf(stderr, "%s: %s\n", program.name.c_str(), read.Error().c_str());
            return 2;
        }
        launch = read.Value();
    }
    // Both the choice of the first scene and the later launch use this one value, so they agree on
    // the seed even when it is drawn at random.
    const StartUpOptions startUp{.resourcesDir = parsed.options.dataDir + "/Resources",
                                 .saveDir = parsed.options.saveDir,
                                 .seed = parsed.options.seed.value_or(std::random_device{}()),
                                 .level = launch.level,
                                 .record = launch.record};
    program.firstScene = StartUp::FirstScene(startUp);
    // Captures startUp by reference; that holds because it lives in main until RunProgram has
    // returned.
    program.registerScenes = [&](engine::App& a, engine::KeyValueStore& store) {
        app::TitleScreen::Register(a);
        StartUp::Launch(a, store, startUp);
        // The full screens replace the plain ones registered by the start-up.
        StartUp::RegisterScreens(a);
    };
    return app::RunProgram(program, args, programDir);
}
