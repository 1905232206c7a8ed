// frostline-levels: checks, solves, measures and packs the game's level files.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/DataDir.h"
#include "app/levels/LevelGenerate.h"
#include "app/levels/LevelTool.h"
#include "rules/DataScriptTable.h"

namespace {

// Found as the game finds it; with none found, the program's folder, so a message names it.
std::string DefaultDataDir() {
    // On Linux this link leads to the running program. If it cannot be read, ec is set and the
    // current folder is used instead; ec is tested before current_path reuses it.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string programDir = (ec ? std::filesystem::current_path(ec) : exe.parent_path()).string();
    return app::FindDataDir(programDir).value_or(programDir);
}

}  // namespace

// The options are bound to local variables, which parsing fills in; only then is the one chosen
// subcommand run and its status returned. The variables must therefore outlive the parse, and
// their starting values are what applies when an option is not given.
int main(int argc, char** argv) {
    CLI::App app{"Checks, solves, measures and packs Frostline's levels."};
    app.require_subcommand(1);
    // Like the game's and the editor's: the folder that holds Resources/.
    std::string dataDir = DefaultDataDir();
    app.add_option("--data-dir", dataDir, "the folder holding Resources/Files/Pack1/Level_N.json")
        ->capture_default_str();
    int playouts = 2000;
    // Holds dataDir by reference and joins the path when called, so it sees the folder given by
    // --data-dir. Computing the path here would fix it to the default.
    const auto resources = [&dataDir] { return (std::filesystem::path(dataDir) / "Resources").string(); };

    auto* check = app.add_subcommand("check", "every level file parses, is solvable, and its stored solution wins");
    std::string file;
    auto* solve = app.add_subcommand("solve", "solve one level file and grade it");
    solve->add_option("FILE", file, "a level file")->required();
    auto* stats = app.add_subcommand("stats", "per-pack table of sizes, blocks, mechanics and difficulty");
    // The range is checked while parsing, so 0 playouts ends with a usage error and never reaches
    // Stats.
    stats->add_option("--playouts", playouts, "random playouts per level")->check(CLI::Range(1, 1000000));
    bool perLevel = false;
    stats->add_flag("--levels", perLevel, "also one line per level: random-play win, dead-end first moves, solutions");
    auto* pack = app.add_subcommand("pack", "rebuild Files/levels.json from the level files");
    auto* generate = app.add_subcommand("generate", "build the levels for a seed and write the level files, list and help");
    LevelGenerate::Request request;
    generate->add_option("--seed", request.seed, "the same seed gives the same levels")->capture_default_str();
    generate->add_option("--count", request.count, "how many levels, from the first")->check(CLI::Range(1, kLevelCount));
    generate->add_option("--threads", request.threads, "candidates judged side by side")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    generate->add_option("--only", request.only,
                         "rebuild only these level numbers (\"2-48,289-383\"), keeping the others' files");

    // The help request is itself a kind of ParseError, so it has to be caught first; in the other
    // order, --help would be reported as an error with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Every other parse error gives 2 in place of CLI11's own exit code.
        std::cerr << "frostline-levels: " << e.what() << " (see --help)\n";
        return 2;
    }
    if (check->parsed()) return LevelTool::Check(resources(), std::cout);
    if (solve->parsed()) return LevelTool::Solve(file, std::cout, std::cerr);
    if (stats->parsed()) return LevelTool::Stats(resources(), playouts, std::cout, perLevel);
    if (pack->parsed()) return LevelTool::Pack(resources(), std::cout);
    if (generate->parsed()) return LevelGenerate::Run(resources(), request, std::cout);
    // Parsing demands one subcommand and each has its line above, so this is not reached now. A
    // subcommand added without such a line would end here with status 2.
    return 2;
}
