#pragma once
// The game's command line. Parsing never throws: it yields either options to run with, or an exit
// status and the text to print (help, version, or a one-line error).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    std::string dataDir;  // folder holding Resources/
    std::string saveDir;  // player data: prefs.json, events.jsonl, frostline.log
    std::optional<WindowSize> window;
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    std::optional<int> frames;
    std::string scriptFile;
    std::string screenshotFile;
    std::string dumpStateFile;
    std::optional<std::string> clock;  // YYYY-MM-DDTHH:MM:SS, already validated
    std::optional<std::uint64_t> seed;
    std::optional<int> level;          // the level index the game-play screen opens first
    std::string levelFile;
};

// What sets one program's command line apart: its description, its default window (in --help) and
// whether it takes the game's own flags (--mute, --seed, --clock, --level, --level-file).
struct ProgramFlags {
    std::string about = "Frostline: slide the ice, fill the board.";
    std::string windowDefault = "default 450x800";
    bool gameFlags = true;
};

struct ParsedOptions {
    Options options;
    // Set when the program should stop at once: 0 after --help/--version, 2 on a usage error, 1 when
    // no game data is found.
    std::optional<int> exitCode;
    std::string message;  // what to print (stdout for 0, stderr otherwise)
};

// args exclude the program's own path; `programDir` is the program's own folder, from which the data
// folder is looked up (app/DataDir.h); the save folder defaults to the XDG data folder. programName
// appears in messages, help and version.
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& programDir,
                           const std::string& programName = "frostline", const ProgramFlags& flags = {});

// Both helpers accept text of exactly their form only ("450x800"; "2026-01-31T08:00:00").
std::optional<WindowSize> ParseWindowSize(const std::string& text);
bool IsValidDateTime(const std::string& text);

// $XDG_DATA_HOME/frostline, else ~/.local/share/frostline; empty when neither can be found.
std::string DefaultSaveDir();

}  // namespace app
