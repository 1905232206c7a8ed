#pragma once
// Puts a quest board into a screen's frame: the countdown just above the frame, one row per kind
// inside it below the frame's snow cap, stacked and scaled down together only when they do not fit
// (rows the board hides leave no gap).
#include "quests/QuestHome.h"

class AppServices;
class QuestController;
namespace engine {
class Node;
class RectNode;
}

class QuestBoardLayout {
public:
    static constexpr float kHeader = 66;     // the frame's snow cap and its icicles
    static constexpr float kCountdown = 44;  // the countdown's band above the frame
    static constexpr float kGap = 4;         // between rows
    static constexpr float kMargin = 18;     // inside the frame's border, at the sides and the bottom

    // A board stretched over frame. Without a badge of the host's, the board shows its own in its
    // top right corner.
    static QuestController* Create(engine::RectNode& frame, QuestHome* home, AppServices* services,
                                   engine::Node* badge = nullptr);
    // Stacks the shown rows from the top of the board.
    static void Arrange(QuestController& board);
};
