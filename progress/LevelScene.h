#pragma once
// The "Level" scene: the selected pack's thumbnails under a heading with a back button.
class AppServices;
namespace engine {
class App;
class Node;
}  // namespace engine

class LevelScene {
public:
    static constexpr const char* kSceneName = "Level";

    // services must outlive the screen.
    static void Build(engine::App& app, engine::Node& root, AppServices& services);
};
