#pragma once
// Script files: one command a line, '#' comments and blank lines ignored. A script is parsed and
// checked whole before anything runs, so a bad line never leaves a half-run session behind.
#include <string>
#include <vector>

#include "rules/Result.h"

namespace app {

enum class ScriptOp { Frames, Wait, Tap, Swipe, Drag, Click, Back, Key, Type, SetInt, SetStr, Clock, Screenshot, Dump };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Frames;
    int line = 0;
    int count = 0;           // frames N; wait's frames; setint's N; key's engine::Key
    double seconds = 0;      // wait SECONDS; clock ±SECONDS
    int row = 0, column = 0; // tap, swipe
    int direction = 0;       // swipe: left 0, top 1, right 2, bottom 3
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // drag, layout units
    std::string key;         // setint, setstr
    std::string text;        // click's node name, type's text, setstr's value, a file
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// The name a script gives a key command's key (its `count`), as `key NAME` reads it; "" if none.
const char* ScriptKeyName(int key);
// A bad line is refused as "FILE:LINE: problem".
Result<Script> ParseScript(const std::string& source, const std::string& fileName);
Result<Script> LoadScript(const std::string& path);

}  // namespace app
