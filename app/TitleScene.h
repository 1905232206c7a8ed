#pragma once
// The first screen, until the game's own screens replace it: the stack at work in one scene. A
// world picture bobbing on a tween, a title with size and colour markup, a spinning mark, and a
// button that plays a sound and counts its presses.
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace engine {
class App;
}

namespace app {

class TitleScreen : public engine::Node {
public:
    static constexpr const char* kSceneName = "Title";
    static constexpr const char* kPicture = "icon";
    static constexpr const char* kClickSound = "button";
    static constexpr const char* kTitle = "<size=60>Frostline</size> <color=#7fd4ff>ice</color>";

    static void Register(engine::App& app);

    void BtnPlay();

    engine::Text* txtTitle = nullptr;
    engine::Text* txtPlays = nullptr;
    engine::Sprite* sIcon = nullptr;
    int plays = 0;

protected:
    void Start() override;

private:
    static void Build(engine::App& app, engine::Node& root);
};

}  // namespace app
