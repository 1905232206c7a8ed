// frostline-editor: the map tool for level authors.
#include <cstdio>

#include "app/Options.h"
#include "app/Program.h"
#include "editor/EditorScreen.h"
#include "engine/Log.h"

namespace {

// The editor's messages are its output: every log line goes to standard output.
void LogToStdout() {
    engine::Log::SetStderr(false);
    engine::Log::AddListener([](engine::LogLevel, std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = app::ProgramDir(argv[0]);
    // The run parses the flags again; here only the data folder is wanted.
    const app::ParsedOptions parsed = app::ParseOptions(args, programDir, "frostline-editor");
    LogToStdout();

    app::Program program;
    program.name = "frostline-editor";
    program.firstScene = EditorScreen::kSceneName;
    program.registerScenes = [&parsed](engine::App& a, engine::KeyValueStore&) {
        EditorScreen::Settings settings;
        settings.dataDir = parsed.options.dataDir;
        const std::string configPath = settings.dataDir + "/Resources/" + EditorConfig::FileName;
        EditorConfigLoad load = EditorConfig::Load(configPath);
        if (!load.error.empty()) engine::Log::Warning(load.error);
        settings.config = load.config;
        EditorScreen::Register(a, settings);
    };
    return app::RunProgram(program, args, programDir);
}
