#pragma once
// The game-play screen's canvas around the board, on the 720 × 1280 layout: banner space and the
// top bar (level title, pack, coins, video offer), the help panel, the bottom bar (undo, restart,
// hint with its badge, sound, exit) and the three popups over a dimming panel. It fills the
// controller's widget fields and binds the buttons to the controller's handlers; buttons are named
// after their handlers ("Btn_Undo", "NextLevel") so that scripts press them by name.
#include "engine/Math.h"

class GamePlayController;
namespace engine {
class App;
class Node;
}  // namespace engine

class GamePlayLayout {
public:
    // Height the banner strip takes at the top of the screen.
    static constexpr float kBannerHeight = 112;
    // Where the board's centre sits in world units: below the screen's middle, between the bars.
    static constexpr float kBoardCentreY = -1.0f;

    // Before the controller wakes: its fields must point at the widgets by then.
    static void Build(engine::Node& root, GamePlayController& controller);
    // The sound toggle's icon for the controller's isSound.
    static void ShowSoundIcon(GamePlayController& controller);
};
