#pragma once
// A plain "Home" screen: the title and a Play button that opens the next level to play. The full
// home screen registers itself under the same name and replaces it.
#include "engine/Node.h"

namespace engine {
class App;
}

class PlainHome : public engine::Node {
public:
    static void Register(engine::App& app);
    static void Build(engine::App& app, engine::Node& root);
    // Opens the game-play screen on the frontier level.
    void BtnPlay();
};
