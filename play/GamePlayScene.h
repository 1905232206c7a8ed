#pragma once
// The "GamePlay" scene and the app-wide objects it needs, for main() and tests:
//   auto launch = GamePlayScene::ReadLaunch(level, levelFile);   // --level N, --level-file FILE
//   GamePlayScene::Build(app, root, services, level);           // from the scene's registration
#include <optional>
#include <string>

#include "rules/Level.h"
#include "rules/Result.h"

class AppServices;
namespace engine {
class App;
class Node;
}  // namespace engine

class GamePlayScene {
public:
    static constexpr const char* kSceneName = "GamePlay";
    // World units above and below the screen's centre: an 8-wide board at 0.8 fits a 9:16 screen.
    static constexpr float kCameraSize = 6.4f;

    // What the command line asks the game-play screen to open.
    struct LaunchLevel {
        std::optional<int> level;     // the level index to open
        std::optional<Level> record;  // an author's record, played at that index (default 0)
        bool OpensGamePlay() const { return level || record; }
    };
    // A bad level file is an error naming the file and the fault.
    static Result<LaunchLevel> ReadLaunch(std::optional<int> level, const std::string& levelFile);

    // The hub, pools and sound controller, kept across scenes; the level list's load error, if any.
    static Status CreateHub(engine::App& app, const std::string& resourcesDir);
    // The screen on the level Setting::LEVEL_SELECTED names when it is built, with these services.
    static void Register(engine::App& app, AppServices& services);
    // The screen on level index `level`; services must outlive it.
    static void Build(engine::App& app, engine::Node& root, AppServices& services, int level);
};
