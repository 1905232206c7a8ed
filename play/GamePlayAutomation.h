#pragma once
// What scripts and state dumps see of the game-play screen while it is open: where its cells are,
// and the "gameplay" object of a dump. Lent through the App's script hooks by the controller.
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/ScriptHooks.h"

class GamePlayController;

class GamePlayAutomation {
public:
    static constexpr const char* kDumpKey = "gameplay";

    static void Lend(GamePlayController& controller);
    // None when the position lies outside the board's rectangle.
    static std::optional<engine::CellPoint> LocateCell(const GamePlayController& controller, int row, int column);
    static nlohmann::ordered_json Dump(const GamePlayController& controller);
};
