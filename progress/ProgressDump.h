#pragma once
// What the home and level-select screens add to a state dump ("home", "level"), under the game's
// own field names, so scripts can check what a player would see as marks and highlights.
#include <nlohmann/json.hpp>

class HomeController;
class LevelController;

class ProgressDump {
public:
    ProgressDump() = delete;

    // {"index", "menu", "isSound", "isMusic", "packs": [{"pack", "locked"}]}
    static nlohmann::ordered_json Home(const HomeController& home);
    // {"pack", "thumbnails": [{"level", "isLock", "complete"}]}
    static nlohmann::ordered_json Level(const LevelController& level);
    // Lends both sections to the App's dump for as long as their screen lives.
    static void Lend(HomeController& home);
    static void Lend(LevelController& level);
};
