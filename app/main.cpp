// frostline: the game.
#include <cstdio>

#include "app/Program.h"
#include "app/TitleScene.h"
#include "engine/App.h"
#include "play/GamePlayScene.h"
#include "progress/HomeScene.h"
#include "progress/LevelScene.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = app::ProgramDir(argv[0]);
    app::Program program;
    program.name = "frostline";
    program.firstScene = StartUp::kSceneName;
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
    }
    const std::string resourcesDir = parsed.options.dataDir + "/Resources";
    program.registerScenes = [&](engine::App& a, engine::KeyValueStore& store, app::ScriptHooks& hooks) {
        app::TitleScreen::Register(a);
        StartUp::Launch(a, store, {.resourcesDir = resourcesDir, .level = launch.level, .record = launch.record});
        // The full screens replace the plain ones registered by the start-up.
        HomeScene::Register(a);
        LevelScene::Register(a);
        hooks.cellLocator = [&a](int row, int column) -> std::optional<app::CellPoint> {
            auto at = a.Hooks().LocateCell(row, column);
            if (!at) return std::nullopt;
            return app::CellPoint{at->screen, at->cellPixels};
        };
        hooks.dumpSections["gameplay"] = [&a] {
            auto sections = a.Hooks().DumpSections();
            auto it = sections.find("gameplay");
            return it == sections.end() ? nlohmann::ordered_json() : it->second;
        };
    };
    return app::RunProgram(program, args, programDir);
}
