// frostline-editor: the map tool for level authors.
#include <cstdio>

#include "app/Options.h"
#include "app/Program.h"
#include "editor/EditorScreen.h"
#include "engine/Log.h"

namespace {

// The editor's messages are its output: every log line goes to standard output.
void LogToStdout() {
    // Turned off so that a message does not appear on both streams.
    engine::Log::SetStderr(false);
    engine::Log::AddListener([](engine::LogLevel, std::string_view line) {
        // A string_view need not end in a null character, so the text is written by its length.
        // The flush lets a program reading through a pipe see each line at once.
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

// Fills in what does not depend on the command line. The scene registration is left to main,
// because it needs the data folder from the parsed flags.
app::Program MapTool() {
    app::Program program;
    program.name = "frostline-editor";
    program.title = "Frostline Map Tool";
    program.flags.about =
        "Frostline Map Tool: paint a level's board, record its solution and save it as a level file.\n"
        "Saved levels go to DATA/Resources/Files/<pack>/Level_<N>.json (the pack folder is set in\n"
        "DATA/Resources/editor.json); Rebuild writes DATA/Resources/Files/levels.json. DATA is --data-dir,\n"
        "else the game's data folder, which must then be writable.";
    program.flags.windowDefault = "default 720x1280 shrunk to fit the screen";
    program.flags.gameFlags = false;
    program.window = {720, 1280};
    program.sound = false;
    program.firstScene = EditorScreen::kSceneName;
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = app::ProgramDir(argv[0]);
    app::Program program = MapTool();
    // The run parses the flags again; here only the data folder is wanted.
    const app::ParsedOptions parsed = app::ParseOptions(args, programDir, program.name, program.flags);
    // Installed before the run starts, so that a warning about the editor's configuration reaches
    // standard output too.
    LogToStdout();

    // Holds `parsed` by reference, which works because main keeps it until RunProgram returns. Do
    // not move this callback somewhere that outlives main's locals.
    program.registerScenes = [&parsed](engine::App& a, engine::KeyValueStore&) {
        EditorScreen::Settings settings;
        settings.dataDir = parsed.options.dataDir;
        const std::string configPath = settings.dataDir + "/Resources/" + EditorConfig::FileName;
        EditorConfigLoad load = EditorConfig::Load(configPath);
        // A configuration that does not load is no reason to stop: the fault is logged and the
        // editor opens with the configuration that the load result carries.
        if (!load.error.empty()) engine::Log::Warning(load.error);
        settings.config = load.config;
        EditorScreen::Register(a, settings);
    };
    return app::RunProgram(program, args, programDir);
}
