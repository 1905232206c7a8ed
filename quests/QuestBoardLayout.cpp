/*
 * Builds the quest board inside a frame and stacks its rows. Create binds the board before adding
 * rows, since its start reads the services, and fills the quests list that the controller works
 * through. Arrange is called later, from HandleQuest, once an unusable video row has been hidden.
 */
#include "quests/QuestBoardLayout.h"

#include <algorithm>

#include "engine/Layout.h"
#include "quests/Quest.h"
#include "quests/QuestController.h"
#include "quests/QuestRowView.h"

namespace {

namespace layout = engine::layout;

void AddCountdown(QuestController& board) {
    auto* text = layout::AddText(board, "txtTimeRequest", "", {.size = 28, .bold = true},
                                 {0, QuestBoardLayout::kCountdown / 2}, {520, QuestBoardLayout::kCountdown});
    text->SetAnchors(layout::kTop, layout::kTop);
    board.txtTimeRequest = text;
}

engine::Node* AddBadge(QuestController& board) {
    auto* badge =
        layout::AddPicture(board, "objWarning", "badge_warning", {-40, QuestBoardLayout::kCountdown / 2}, {44, 44});
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetActive(false);
    return badge;
}

}  // namespace

QuestController* QuestBoardLayout::Create(engine::RectNode& frame, QuestHome* home, AppServices* services,
                                          engine::Node* badge) {
    auto* board = frame.CreateChild<QuestController>("QuestController");
    board->Stretch();
    board->Bind(home, services);
    AddCountdown(*board);
    for (TypeQuest type : QuestController::Kinds()) {
        Quest* row = QuestRowView::Create(*board, type);
        row->questController = board;
        board->quests.push_back(row);
    }
    board->objWarning = badge ? badge : AddBadge(*board);
    return board;
}

void QuestBoardLayout::Arrange(QuestController& board) {
    std::vector<Quest*> shown;
    for (Quest* row : board.quests)
        if (row->ActiveSelf()) shown.push_back(row);
    // Also keeps size() - 1 below from wrapping round on an unsigned zero.
    if (shown.empty()) return;
    const engine::Vec2 size = board.Size();
    // With all 7 kinds shown this is 7 * 120 + 6 * 4 = 864.
    const float stack = shown.size() * QuestRowView::kSize.y + (shown.size() - 1) * kGap;
    const float fit =
        layout::FitScale({QuestRowView::kSize.x, stack}, {size.x - 2 * kMargin, size.y - kHeader - kMargin});
    // Rows shrink to fit but are not enlarged.
    const float scale = std::clamp(fit, 0.1f, 1.0f);
    float top = -kHeader;
    for (Quest* row : shown) {
        row->SetAnchors(layout::kTop, layout::kTop);
        row->SetLocalScale(scale);
        // Positions run downward from the top anchor to each row's centre: at scale 1 the first
        // sits at -66 - 60 = -126, the next at -250.
        row->SetAnchoredPosition({0, top - QuestRowView::kSize.y * scale / 2});
        top -= (QuestRowView::kSize.y + kGap) * scale;
    }
}
