// frostline: the game.
#include "app/Program.h"
#include "app/TitleScene.h"

int main(int argc, char** argv) {
    app::Program program;
    program.name = "frostline";
    program.firstScene = app::TitleScreen::kSceneName;
    program.registerScenes = [](engine::App& a, engine::KeyValueStore&) {
        app::TitleScreen::Register(a);
    };
    return app::RunProgram(program, std::vector<std::string>(argv + 1, argv + argc), app::ProgramDir(argv[0]));
}
