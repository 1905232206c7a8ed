/*
 * Turns script text into a list of checked commands without running any of them. Each line is
 * trimmed, split into words and matched by its first word against kCommands; the parser found
 * there checks the remaining words and fills a ScriptCommand. Parsers report through a string,
 * where empty means success, and ParseScript puts the file name and line number before any other
 * text. The first bad line fails the whole script, so a caller gets either every command or none.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Input.h"

namespace app {

namespace {

// One line split into its command word, its words, and the text after the command word.
struct Line {
    // The command word is words[0]. ParseLine reads it without a test, so a Line passed there must
    // hold at least one word.
    std::vector<std::string> words;
    // Keeps the inner blanks that the split loses: "type a  b" gives the words type, a and b, but
    // the rest is "a  b" with both blanks.
    std::string rest;
};

std::string Trim(const std::string& s) {
    const char* space = " \t\r\f\v";  // the blanks the word splitter skips: a blank line is empty to both
    std::size_t a = s.find_first_not_of(space);
    if (a == std::string::npos) return {};
    // Both positions are inclusive, hence the +1: in "  ab " the text runs from 2 to 3 and has
    // length 2.
    return s.substr(a, s.find_last_not_of(space) - a + 1);
}

Line Split(const std::string& text) {
    Line line;
    std::istringstream in(text);
    for (std::string w; in >> w;) line.words.push_back(w);
    // The inner Trim puts the command word at position 0, so cutting off its length leaves just
    // what follows it.
    if (!line.words.empty()) line.rest = Trim(Trim(text).substr(line.words[0].size()));
    return line;
}

// The whole word must be used up, so "12x" fails, and so does a number too big for an int.
// from_chars does not take a leading plus sign either.
bool ToInt(const std::string& s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ToNumber(const std::string& s, double& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reads "inf" and "nan" as numbers; isfinite keeps them out of times and positions.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

int DirectionOf(const std::string& s) {
    // The place in this list is the number stored in ScriptCommand::direction, so the order must
    // stay left, top, right, bottom.
    static const char* names[] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i) {
        if (s == names[i]) return i;
    }
    return -1;
}

// Each parser fills the command or returns what is wrong with the line.
using Parser = std::string (*)(const Line&, ScriptCommand&);

// `n` counts the words after the command word, hence n + 1. The parsers that index `words` check
// the count first, because the indexing itself is unchecked.
std::string Arity(const Line& l, std::size_t n, const char* usage) {
    return l.words.size() == n + 1 ? std::string() : std::string("expected '") + usage + "'";
}

std::string ParseFrames(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 1, "frames N"); !e.empty()) return e;
    return ToInt(l.words[1], c.count) && c.count >= 1 ? "" : "frames needs a whole number of at least 1";
}

// A wait runs the frames that reach its time on 1/60 s steps, at most as many as `frames` takes.
std::string ParseWait(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 1, "wait SECONDS"); !e.empty()) return e;
    // With a 32-bit int this is 35791394, and 60 times that is 2147483640, so the frame count
    // below still fits.
    const int most = std::numeric_limits<int>::max() / 60;
    if (!ToNumber(l.words[1], c.seconds) || c.seconds < 0 || c.seconds > most)
        return "wait needs seconds from 0 to " + std::to_string(most);
    // A part of a frame counts as a whole one: 0.5 s gives 30 frames, and 0.51 s gives 30.6 and so
    // 31. Taking off 1e-6 first stops a product that rounding left a hair above a whole number
    // from costing one more frame. A wait of 0 gives 0 frames.
    c.count = static_cast<int>(std::ceil(c.seconds * 60 - 1e-6));
    return "";
}

// Reads words 1 and 2 without a test, so tap and swipe check their word count before calling it.
// There is no upper limit here, since the size of the board is not known while parsing.
std::string ParseCell(const Line& l, ScriptCommand& c) {
    bool ok = ToInt(l.words[1], c.row) && ToInt(l.words[2], c.column) && c.row >= 0 && c.column >= 0;
    return ok ? "" : "ROW and COL must be whole numbers of 0 or more";
}

std::string ParseTap(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 2, "tap ROW COL"); !e.empty()) return e;
    return ParseCell(l, c);
}

std::string ParseSwipe(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 3, "swipe ROW COL left|top|right|bottom"); !e.empty()) return e;
    c.direction = DirectionOf(l.words[3]);
    if (c.direction < 0) return "unknown direction '" + l.words[3] + "' (left, top, right or bottom)";
    return ParseCell(l, c);
}

std::string ParseDrag(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 4, "drag X1 Y1 X2 Y2"); !e.empty()) return e;
    bool ok = ToNumber(l.words[1], c.x1) && ToNumber(l.words[2], c.y1) && ToNumber(l.words[3], c.x2) &&
              ToNumber(l.words[4], c.y2);
    return ok ? "" : "drag needs four numbers (layout units)";
}

std::string ParseBack(const Line& l, ScriptCommand&) { return Arity(l, 0, "back"); }

// The keys a player presses, by the names a script gives them (letters in either case).
struct KeyName {
    // The table is read both ways, from name to key in ParseKey and from key to name in
    // ScriptKeyName. Names must be in lower case, because ParseKey lowers the typed word before
    // comparing.
    const char* name;
    engine::Key key;
};
const KeyName kKeyNames[] = {{"left", engine::Key::Left},   {"up", engine::Key::Up},
                             {"right", engine::Key::Right}, {"down", engine::Key::Down},
                             {"enter", engine::Key::Enter}, {"space", engine::Key::Space},
                             {"escape", engine::Key::Back}, {"backspace", engine::Key::Backspace},
                             {"ctrl+z", engine::Key::Undo}, {"u", engine::Key::U},
                             {"r", engine::Key::R},         {"h", engine::Key::H}};

}  // namespace

// Takes the number that ParseKey stored in `count`. The result points at a string literal, so the
// caller must not free it.
const char* ScriptKeyName(int key) {
    for (const KeyName& k : kKeyNames) {
        if (static_cast<int>(k.key) == key) return k.name;
    }
    return "";
}

namespace {

std::string ParseKey(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 1, "key NAME"); !e.empty()) return e;
    std::string name = l.words[1];
    // tolower is undefined for negative values other than EOF, and a plain char may be negative
    // for bytes outside ASCII, hence the cast.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const KeyName& k : kKeyNames) {
        if (name == k.name) {
            c.count = static_cast<int>(k.key);
            return "";
        }
    }
    // The list of names in the message is built from the table, so a key added there shows up here
    // by itself.
    std::string known;
    for (const KeyName& k : kKeyNames) known += std::string(known.empty() ? "" : ", ") + k.name;
    return "unknown key '" + l.words[1] + "' (" + known + ")";
}

// Uses the rest of the line and not a single word, so node names, typed text and file names may
// contain blanks.
std::string ParseRest(const Line& l, ScriptCommand& c, const char* usage) {
    c.text = l.rest;
    return c.text.empty() ? std::string("expected '") + usage + "'" : "";
}

std::string ParseClick(const Line& l, ScriptCommand& c) { return ParseRest(l, c, "click NODE-NAME"); }
std::string ParseType(const Line& l, ScriptCommand& c) { return ParseRest(l, c, "type TEXT"); }
std::string ParseScreenshot(const Line& l, ScriptCommand& c) { return ParseRest(l, c, "screenshot FILE"); }
std::string ParseDump(const Line& l, ScriptCommand& c) { return ParseRest(l, c, "dump FILE"); }

std::string ParseSetInt(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 2, "setint KEY N"); !e.empty()) return e;
    c.key = l.words[1];
    return ToInt(l.words[2], c.count) ? "" : "setint needs a whole number, got '" + l.words[2] + "'";
}

std::string ParseSetStr(const Line& l, ScriptCommand& c) {
    // A lower bound instead of Arity, as the value may run over several words. Three words or more
    // also mean that the text below cannot be empty.
    if (l.words.size() < 3) return "expected 'setstr KEY TEXT'";
    c.key = l.words[1];
    // `rest` begins with the key, so its length is cut off first: "setstr name Ann  Lee" has the
    // rest "name Ann  Lee", and dropping 4 characters and trimming leaves "Ann  Lee".
    c.text = Trim(l.rest.substr(c.key.size()));
    return "";
}

std::string ParseClock(const Line& l, ScriptCommand& c) {
    if (auto e = Arity(l, 1, "clock +SECONDS or clock -SECONDS"); !e.empty()) return e;
    // The sign is required and is taken off before the number is read, because from_chars does not
    // accept a plus.
    const std::string& w = l.words[1];
    // One sign: "+-N" would move the clock back past the limit below.
    if (w.size() < 2 || (w[0] != '+' && w[0] != '-') || w[1] == '-' || !ToNumber(w.substr(1), c.seconds))
        return "clock needs a signed number of seconds such as +3600 or -60";
    // Far enough for any period the game keeps, near enough that stored date-times still read.
    if (c.seconds > 1e10) return "clock moves at most 10000000000 seconds (about 317 years) at a time";
    // The sign goes back on only after the limit was tested on the bare amount, so the limit holds
    // in both directions.
    if (w[0] == '-') c.seconds = -c.seconds;
    return "";
}

struct Entry {
    const char* word;
    ScriptOp op;
    Parser parse;
};

// A command is known to scripts only through its row here. Words are compared exactly, so "Tap" is
// unknown.
const Entry kCommands[] = {
    {"frames", ScriptOp::Frames, ParseFrames},     {"wait", ScriptOp::Wait, ParseWait},
    {"tap", ScriptOp::Tap, ParseTap},              {"swipe", ScriptOp::Swipe, ParseSwipe},
    {"drag", ScriptOp::Drag, ParseDrag},           {"click", ScriptOp::Click, ParseClick},
    {"back", ScriptOp::Back, ParseBack},           {"key", ScriptOp::Key, ParseKey},
    {"type", ScriptOp::Type, ParseType},
    {"setint", ScriptOp::SetInt, ParseSetInt},     {"setstr", ScriptOp::SetStr, ParseSetStr},
    {"clock", ScriptOp::Clock, ParseClock},        {"screenshot", ScriptOp::Screenshot, ParseScreenshot},
    {"dump", ScriptOp::Dump, ParseDump},
};

std::string ParseLine(const Line& line, ScriptCommand& command) {
    for (const Entry& e : kCommands) {
        if (line.words[0] == e.word) {
            command.op = e.op;
            return e.parse(line, command);
        }
    }
    return "unknown command '" + line.words[0] + "'";
}

}  // namespace

Result<Script> ParseScript(const std::string& source, const std::string& fileName) {
    Script script;
    std::istringstream in(source);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        std::string trimmed = Trim(text);
        // A '#' starts a comment only as the first character after blanks; further along it
        // belongs to the command's text.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // A fresh command for each line, so fields its parser does not set keep their defaults and
        // carry nothing over from the line before.
        ScriptCommand command;
        command.line = number;
        if (std::string problem = ParseLine(Split(trimmed), command); !problem.empty()) {
            return Result<Script>::Fail(fileName + ":" + std::to_string(number) + ": " + problem);
        }
        script.commands.push_back(command);
    }
    return script;
}

Result<Script> LoadScript(const std::string& path) {
    // Opened as binary, the text arrives byte for byte; the carriage return of a CRLF line ending
    // is then removed by Trim.
    std::ifstream file(path, std::ios::binary);
    if (!file) return Result<Script>::Fail(path + ": cannot read the script file");
    std::ostringstream text;
    text << file.rdbuf();
    // The file is tested and not `text`: inserting an empty file sets the fail bit on `text`
    // alone. An empty file thus passes and gives a script with no commands.
    if (file.bad()) return Result<Script>::Fail(path + ": error while reading the script file");
    return ParseScript(text.str(), path);
}

}  // namespace app
