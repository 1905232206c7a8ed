#pragma once
// The "Home" scene: counters in the top bar, the four pages on their strip, the menu bar below.
class AppServices;
namespace engine {
class App;
class Node;
}  // namespace engine

class HomeScene {
public:
    static constexpr const char* kSceneName = "Home";
    // The page the screen opens on, in the menu buttons' numbering (0: the home page).
    static constexpr int kFirstPage = 0;

    // services must outlive the screen.
    static void Build(engine::App& app, engine::Node& root, AppServices& services);
};
