/*
 * Turns the argument list into an Options value, or into an exit status with the text to print.
 * CLI11 first fills plain strings and flags; the window size, the numbers and the input file paths
 * are then converted or checked in turn, and the first problem found ends the work. After that
 * come the defaults for the data and save folders, and last the test that a headless run has
 * something to end it. A caller must look at exitCode before using the options, which may be half
 * filled when it is set.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "app/DataDir.h"
#include "rules/DataScriptTable.h"
#include "engine/DateTime.h"

namespace app {

namespace {

// from_chars stops at the first character it cannot use, so the test for the end of the text is
// what refuses "450px". Empty text and numbers too big for an int come back as an error code.
bool ParseWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A whole number in [min, max] for the flag, or an error naming it.
template <class T>
std::string ReadWhole(const std::string& flag, const std::string& text, long long min, long long max,
                      std::optional<T>& out) {
    // The value is read as long long so that the range can be tested before the cast to T narrows
    // it. On an error `out` keeps what it had.
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max)
        return flag + ": expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
               ", got '" + text + "'";
    out = static_cast<T>(value);
    return {};
}

// Numbers are taken as text and checked here, so every message has the same form.
struct NumberTexts {
    // Empty text stands for a flag that was not given; ReadNumbers then leaves its option unset.
    std::string frames, seed, level;
};

// Each step runs only while `e` is still empty, so the first bad number is the one reported.
std::string ReadNumbers(const NumberTexts& n, Options& o) {
    // This fits a 32-bit int, so the cast in ReadWhole cannot change a frame count or level.
    const long long most = 1000000000;
    std::string e;
    if (!n.frames.empty()) e = ReadWhole("--frames", n.frames, 1, most, o.frames);
    if (e.empty() && !n.seed.empty()) e = ReadWhole("--seed", n.seed, 0, std::numeric_limits<long long>::max(), o.seed);
    // A level read from a file takes a place in the level list, so it must be one the list has.
    if (e.empty() && !n.level.empty() && !o.levelFile.empty())
        e = ReadWhole("--level (with --level-file)", n.level, 0, kLevelCount - 1, o.level);
    else if (e.empty() && !n.level.empty())
        e = ReadWhole("--level", n.level, 0, most, o.level);
    return e;
}

// An empty path means the flag was not given and passes. A folder is refused, since only a regular
// file will do.
std::string CheckFile(const std::string& flag, const std::string& path) {
    return path.empty() || std::filesystem::is_regular_file(path) ? std::string() : flag + ": no such file: " + path;
}

// CLI11 takes an empty string from a validator as acceptance and any other text as the error to
// report.
std::string CheckWindow(const std::string& text) {
    return ParseWindowSize(text) ? std::string() : "expected WIDTHxHEIGHT such as 450x800, got '" + text + "'";
}

std::string CheckClock(const std::string& text) {
    return IsValidDateTime(text) ? std::string()
                                 : "expected a date-time YYYY-MM-DDTHH:MM:SS, got '" + text + "'";
}

// CLI11 keeps references to `o`, `window` and `n` and writes through them while parsing, so all
// three must outlive the call to cli.parse.
void AddFlags(CLI::App& cli, Options& o, std::string& window, NumberTexts& n, const std::string& programName,
              const ProgramFlags& flags) {
    cli.set_version_flag("--version", programName + " " + FL_VERSION);
    cli.add_option("--data-dir", o.dataDir, "Folder holding Resources/ (default: beside the program, else the installed share folder)")
        ->type_name("DIR");
    cli.add_option("--save-dir", o.saveDir,
                   "Folder for saves and logs (default: $XDG_DATA_HOME/frostline or ~/.local/share/frostline)")
        ->type_name("DIR");
    cli.add_option("--window", window, "Window size WIDTHxHEIGHT (" + flags.windowDefault + "; headless 720x1280)")
        ->check(CLI::Validator(CheckWindow, ""))
        ->type_name("WxH");
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
    cli.add_flag("--headless", o.headless, "No window: fixed 1/60 s frames, for scripts and screenshots");
    cli.add_option("--frames", n.frames, "Run N frames, then quit")->type_name("N");
    cli.add_option("--script", o.scriptFile, "Run the commands of FILE, then quit")->type_name("FILE");
    cli.add_option("--screenshot", o.screenshotFile, "Write a PNG of the last frame to FILE")->type_name("FILE");
    cli.add_option("--dump-state", o.dumpStateFile, "Write the state as JSON to FILE after the last frame")
        ->type_name("FILE");
    // A program without the game flags never registers the ones below, so CLI11 rejects them as
    // unknown arguments and the run ends as a usage error.
    if (!flags.gameFlags) return;
    cli.add_flag("--mute", o.mute, "No sound or music");
    cli.add_option("--clock", o.clock, "Start the clock at YYYY-MM-DDTHH:MM:SS")
        ->check(CLI::Validator(CheckClock, ""))
        ->type_name("DATETIME");
    cli.add_option("--seed", n.seed, "Seed of the random numbers")->type_name("N");
    cli.add_option("--level", n.level, "Open level index N (0 is the first)")->type_name("N");
    cli.add_option("--level-file", o.levelFile, "Play the level record in FILE (at --level's index, else 0)")
        ->type_name("FILE");
}

// Keeps an error to one line. Without a line break find gives npos, and substr then takes the
// whole text.
std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line;
}

}  // namespace

// Splits at the first 'x': "450x800" gives 450 and 800, while "450x800x2" leaves "800x2" for the
// height, which ParseWhole refuses.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
    std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    WindowSize size;
    if (!ParseWhole(text.substr(0, x), size.width) || !ParseWhole(text.substr(x + 1), size.height))
        return std::nullopt;
    const int limit = 16384;
    // ParseWhole lets a minus sign through, so "-5x800" is turned away here. Both ends, 1 and
    // 16384, are allowed.
    if (size.width < 1 || size.height < 1 || size.width > limit || size.height > limit) return std::nullopt;
    return size;
}

bool IsValidDateTime(const std::string& text) { return engine::DateTime::Parse(text).has_value(); }

std::string DefaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as not set; otherwise the path would begin at the
    // root folder.
    if (xdg && *xdg) return std::string(xdg) + "/frostline";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/frostline";
    return {};
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::string& programDir,
                           const std::string& programName, const ProgramFlags& flags) {
    ParsedOptions result;
    Options& o = result.options;
    std::string window;
    NumberTexts numbers;
    CLI::App cli(flags.about, programName);
    AddFlags(cli, o, window, numbers, programName, flags);
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    // The help and version exceptions derive from ParseError, so they must be caught before it or
    // they would end as usage errors with status 2.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.exitCode = 0;
        result.message = programName + " " + FL_VERSION + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = programName + ": " + FirstLine(e.what()) + "\n";
        return result;
    }
    // The validator has already tried this text during the parse; this second call is the one that
    // keeps the numbers.
    if (!window.empty()) o.window = ParseWindowSize(window);
    std::string problem = ReadNumbers(numbers, o);
    if (problem.empty()) problem = CheckFile("--script", o.scriptFile);
    if (problem.empty()) problem = CheckFile("--level-file", o.levelFile);
    if (!problem.empty()) {
        result.exitCode = 2;
        result.message = programName + ": " + problem + "\n";
        return result;
    }
    // The search runs only when no --data-dir was given. A folder named by the user is taken as it
    // stands and is not tested for Resources/ here.
    if (o.dataDir.empty()) {
        std::optional<std::string> found = FindDataDir(programDir);
        if (!found) {
            result.exitCode = 1;
            result.message = programName + ": " + NoDataDirMessage(programDir) + "\n";
            return result;
        }
        o.dataDir = *found;
    }
    // DefaultSaveDir may itself return an empty string, which is why the same test follows again.
    if (o.saveDir.empty()) o.saveDir = DefaultSaveDir();
    if (o.saveDir.empty()) {
        result.exitCode = 2;
        result.message = programName + ": no save folder: set HOME or XDG_DATA_HOME, or pass --save-dir\n";
    } else if (o.headless && !o.frames && o.scriptFile.empty()) {
        // A headless run has no window to close, so without a frame count or a script RunFrames
        // would have no planned end.
        result.exitCode = 2;
        result.message = programName + ": --headless needs --frames N or --script FILE\n";
    }
    return result;
}

}  // namespace app
