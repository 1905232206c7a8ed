#pragma once
// A plain "Home" screen: the title and a Play button that opens the next level to play. The full
// home screen registers itself under the same name and replaces it.
#include "engine/Node.h"

class AppServices;
namespace engine {
class App;
}

class PlainHome : public engine::Node {
public:
    // services must outlive the screen.
    static void Build(engine::App& app, engine::Node& root, AppServices& services);
    AppServices* services = nullptr;
    // Opens the game-play screen on the frontier level.
    void BtnPlay();
};
