#pragma once
// What the game's screens lend to scripts and state dumps while they are open: where a board's
// cells are (for tap and swipe) and extra sections of a dump (the game-play screen's "gameplay").
// A screen sets its hooks when it opens and clears them when it closes.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace app {

struct CellPoint {
    engine::Vec2 screen;     // the cell's centre, screen px
    float cellPixels = 0;    // one cell's width on screen (a swipe moves this far)
};

struct ScriptHooks {
    // nullopt: no such cell on the board.
    std::function<std::optional<CellPoint>(int row, int column)> cellLocator;
    std::map<std::string, std::function<nlohmann::ordered_json()>> dumpSections;
};

}  // namespace app
