// Script files: a refused script names its file and the one line at fault; an accepted one says the
// same when each command is written out again and read back.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/Script.h"
#include "tests/fuzz/fuzz_check.h"

namespace fuzz {
namespace {

const std::string kFile = "session.script";
const char* const kDirections[] = {"left", "top", "right", "bottom"};

std::string Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Gives one command as a line without its newline. `count` serves three commands: the number of
// frames, the key and the integer to store.
std::string Written(const app::ScriptCommand& c) {
    using app::ScriptOp;
    const std::string cell = std::to_string(c.row) + " " + std::to_string(c.column);
    switch (c.op) {
    case ScriptOp::Frames: return "frames " + std::to_string(c.count);
    case ScriptOp::Wait: return "wait " + Number(c.seconds);
    case ScriptOp::Tap: return "tap " + cell;
    // The mask keeps the index inside the table of four: 5 & 3 is 1, written as "top".
    case ScriptOp::Swipe: return "swipe " + cell + " " + kDirections[c.direction & 3];
    case ScriptOp::Drag: return "drag " + Number(c.x1) + " " + Number(c.y1) + " " + Number(c.x2) + " " + Number(c.y2);
    case ScriptOp::Click: return "click " + c.text;
    case ScriptOp::Back: return "back";
    case ScriptOp::Key: return std::string("key ") + app::ScriptKeyName(c.count);
    case ScriptOp::Type: return "type " + c.text;
    case ScriptOp::SetInt: return "setint " + c.key + " " + std::to_string(c.count);
    case ScriptOp::SetStr: return "setstr " + c.key + " " + c.text;
    // The sign is written apart so that a plus is spelled out too: 90 gives "+90" and -90 gives
    // "-90". signbit also keeps the sign of a negative zero.
    case ScriptOp::Clock: return std::string("clock ") + (std::signbit(c.seconds) ? "-" : "+") + Number(std::fabs(c.seconds));
    case ScriptOp::Screenshot: return "screenshot " + c.text;
    case ScriptOp::Dump: return "dump " + c.text;
    }
    return "";
}

// Leaves out `line`, which may change when the script is written out again with one command to a
// line. Doubles are compared exactly.
bool Same(const app::ScriptCommand& a, const app::ScriptCommand& b) {
    return a.op == b.op && a.count == b.count && a.seconds == b.seconds && a.row == b.row &&
           a.column == b.column && a.direction == b.direction && a.x1 == b.x1 && a.y1 == b.y1 &&
           a.x2 == b.x2 && a.y2 == b.y2 && a.key == b.key && a.text == b.text;
}

// A final newline adds no line, but blank lines count: "a\n\nb\n" gives three. Empty input gives
// none, so refusing it could name no valid line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

void ScriptFile(const std::string& input) {
    const Result<app::Script> parsed = app::ParseScript(input, kFile);
    const std::vector<std::string> lines = Lines(input);
    if (!parsed) {
        FUZZ_EXPECT(parsed.Error().starts_with(kFile + ":"), "the error does not name the file: " + parsed.Error());
        FUZZ_EXPECT(parsed.Error().find('\n') == std::string::npos, "not one line: " + parsed.Error());
        // "session.script:12: bad" leaves "12: bad"; atoi stops at the colon and gives 12, and
        // `problem` below becomes ": bad".
        const std::string rest = parsed.Error().substr(kFile.size() + 1);
        const int line = std::atoi(rest.c_str());
        FUZZ_EXPECT(line >= 1 && line <= static_cast<int>(lines.size()), "names no line of the file: " + parsed.Error());
        const std::string problem = rest.substr(rest.find(": "));
        const Result<app::Script> alone = app::ParseScript(lines[line - 1], kFile);
        FUZZ_EXPECT(!alone && alone.Error() == kFile + ":1" + problem,
                    "the line named is not the one at fault: " + parsed.Error());
        return;
    }
    std::string written;
    for (const app::ScriptCommand& c : parsed.Value().commands) {
        FUZZ_EXPECT(c.line >= 1 && c.line <= static_cast<int>(lines.size()), "a command from no line");
        written += Written(c) + "\n";
    }
    const Result<app::Script> again = app::ParseScript(written, kFile);
    // Equal counts let the loop below pair the commands by position.
    FUZZ_EXPECT(again && again.Value().commands.size() == parsed.Value().commands.size(),
                "written out, the script does not read back: " + again.Error());
    for (std::size_t i = 0; i < again.Value().commands.size(); ++i)
        FUZZ_EXPECT(Same(again.Value().commands[i], parsed.Value().commands[i]),
                    "command " + std::to_string(i + 1) + " reads back differently: " + Written(parsed.Value().commands[i]));
}

}  // namespace fuzz
