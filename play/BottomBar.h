#pragma once
// The game-play screen's bottom bar with the undo and restart buttons, their nodes named after the
// controller's handlers so scripts can press them. The undo button is the controller's imgUndo.
class GamePlayController;
namespace engine {
class Node;
}

class BottomBar {
public:
    static constexpr float kHeight = 180;
    static constexpr float kButtonSize = 120;

    static void Create(engine::Node& root, GamePlayController& controller);
};
