#pragma once
// The "Level" scene: the selected pack's thumbnails under a heading with a back button.
namespace engine {
class App;
class Node;
}  // namespace engine

class LevelScene {
public:
    static constexpr const char* kSceneName = "Level";

    static void Register(engine::App& app);
    static void Build(engine::App& app, engine::Node& root);
};
