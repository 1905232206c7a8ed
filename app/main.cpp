// frostline: the game.
#include <cstdio>

#include "app/Program.h"
#include "app/TitleScene.h"
#include "play/GamePlayScene.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = app::ProgramDir(argv[0]);
    app::Program program;
    program.name = "frostline";
    program.firstScene = app::TitleScreen::kSceneName;
    // Flags are checked again by RunProgram; here they only pick the first screen.
    const app::ParsedOptions parsed = app::ParseOptions(args, programDir, program.name);
    GamePlayScene::LaunchLevel launch;
    if (!parsed.exitCode) {
        auto read = GamePlayScene::ReadLaunch(parsed.options.level, parsed.options.levelFile);
        if (!read) {
            std::fprintf(stderr, "%s: %s\n", program.name.c_str(), read.Error().c_str());
            return 2;
        }
        launch = read.Value();
        if (launch.OpensGamePlay()) program.firstScene = GamePlayScene::kSceneName;
    }
    const std::string resourcesDir = parsed.options.dataDir + "/Resources";
    program.registerScenes = [&](engine::App& a, engine::KeyValueStore& store) {
        app::TitleScreen::Register(a);
        GamePlayScene::Launch(a, store, resourcesDir, launch);
    };
    return app::RunProgram(program, args, programDir);
}
