#include "quests/QuestBoardLayout.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Text.h"
#include "quests/Quest.h"
#include "quests/QuestController.h"
#include "quests/QuestRowView.h"

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};

void AddCountdown(QuestController& board) {
    auto* text = board.CreateChild<engine::Text>("txtTimeRequest");
    text->SetAnchors(kTop, kTop);
    text->anchoredPosition = {0, QuestBoardLayout::kCountdown / 2};
    text->sizeDelta = {520, QuestBoardLayout::kCountdown};
    text->fontSize = 28;
    text->bold = true;
    text->color = engine::Color::White();
    board.txtTimeRequest = text;
}

engine::Node* AddBadge(QuestController& board) {
    auto* badge = board.CreateChild<engine::Image>("objWarning");
    badge->picture = "badge_warning";
    badge->raycastTarget = false;
    badge->SetAnchors({1, 1}, {1, 1});
    badge->anchoredPosition = {-40, QuestBoardLayout::kCountdown / 2};
    badge->sizeDelta = {44, 44};
    badge->SetActive(false);
    return badge;
}

}  // namespace

QuestController* QuestBoardLayout::Create(engine::RectNode& frame, QuestHome* home, QuestServices services,
                                          engine::Node* badge) {
    auto* board = frame.CreateChild<QuestController>("QuestController");
    board->Stretch();
    board->Bind(home, std::move(services));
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
    if (shown.empty()) return;
    const engine::Vec2 size = board.Size();
    const float stack = shown.size() * QuestRowView::kSize.y + (shown.size() - 1) * kGap;
    const float fitWidth = (size.x - 2 * kMargin) / QuestRowView::kSize.x;
    const float fitHeight = (size.y - kHeader - kMargin) / stack;
    const float scale = std::clamp(std::min(fitWidth, fitHeight), 0.1f, 1.0f);
    float top = -kHeader;
    for (Quest* row : shown) {
        row->SetAnchors(kTop, kTop);
        row->SetLocalScale(scale);
        row->anchoredPosition = {0, top - QuestRowView::kSize.y * scale / 2};
        top -= (QuestRowView::kSize.y + kGap) * scale;
    }
}
