#pragma once
// Puts a quest board into a screen's frame: the countdown along the top, one row per kind below it,
// stacked and scaled down together to fit the frame (rows the board hides leave no gap).
#include "quests/QuestHome.h"

class QuestController;
namespace engine {
class Node;
class RectNode;
}

class QuestBoardLayout {
public:
    static constexpr float kHeader = 60;  // the countdown's band
    static constexpr float kGap = 8;      // between rows
    static constexpr float kMargin = 22;  // inside the frame's border, at the sides and the bottom

    // A board stretched over frame. Without a badge of the host's, the board shows its own in its
    // top right corner.
    static QuestController* Create(engine::RectNode& frame, QuestHome* home, QuestServices services,
                                   engine::Node* badge = nullptr);
    // Stacks the shown rows from the top of the board.
    static void Arrange(QuestController& board);
};
