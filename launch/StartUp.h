#pragma once
// The start-up scene, shown once at launch: the hub, the sound controller, the pools and the door
// overlay, all kept across scenes. main() calls Launch once, then registers the screens that
// replace the plain ones:
//   StartUp::Launch(app, store, options);   // scenes "StartUp", "GamePlay" and a plain "Home"
//   StartUp::RegisterScreens(app);          // the home and level-select screens (the full home
//                                           // screen replaces the plain one)
//   program.firstScene = StartUp::FirstScene(options);
// With a level from the command line the game-play screen is the first scene: Launch then makes the
// kept objects at once, without the doors, so the board is up from the first frame, and on a fresh
// save stores the first-run values before the screen reads them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "rules/Level.h"
#include "settings/GameConfig.h"

class AppServices;
namespace engine {
class App;
class KeyValueStore;
class Node;
}  // namespace engine

struct StartUpOptions {
    std::string resourcesDir;
    GameConfig config;
    // The player's save folder: when set, the hub makes the ad controller and the analytics
    // logger (events.jsonl there); without it the hub runs without ads or analytics.
    std::optional<std::string> saveDir;
    // When set, the analytics lines go to it rather than to events.jsonl in saveDir.
    std::function<bool(const std::string& line)> eventLines;
    uint64_t seed = 1;
    // From the command line: open the game-play screen on this level index ...
    std::optional<int> level;
    // ... or on this record (at `level`, default 0).
    std::optional<Level> record;
    bool OpensGamePlay() const { return level || record; }
};

class StartUp {
public:
    static constexpr const char* kSceneName = "StartUp";

    // Once per run, before the first scene: the stored settings' store, the run-time variables, the
    // share address, and the scenes. options.config is read from resourcesDir's config.json when
    // readConfig is set (a bad file is logged and the defaults stay).
    static void Launch(engine::App& app, engine::KeyValueStore& store, StartUpOptions options,
                       bool readConfig = true);
    static std::string FirstScene(const StartUpOptions& options);
    static void Build(engine::App& app, engine::Node& root, const StartUpOptions& options);
    // "GamePlay" with the screen entry that opens the doors and ends a pending load; it is built on
    // the level Setting::LEVEL_SELECTED names, with the hub's services.
    static void RegisterGamePlay(engine::App& app);
    // The home and level-select screens, each built with the hub's services.
    static void RegisterScreens(engine::App& app);
    // What the start-up hands each screen as its scene is built: the running hub's services.
    static AppServices& Services(engine::App& app);
};
