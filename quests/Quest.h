#pragma once
// One row of the quest board: reward icon and amount, title, a progress or instruction line, and
// one of three states — in progress (objBtnProcess), claimable (objBtnClaim), claimed (objClaimed).
// The claim button is named "Quest:" + the kind's name, so scripts can press it.
//   Quest* row = QuestRowView::Create(board, TypeQuest::UseUndo);
//   row->SetQuest(TypeQuest::UseUndo, 0, 0, 10, TypeReward::Hint, 1);
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectNode.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "quests/TypeQuest.h"
#include "services/TypeReward.h"

class QuestController;

class Quest : public engine::RectNode {
public:
    // What the video row says when it is tapped with no video ready; the button stays usable.
    inline static const std::string NOTICE_NO_VIDEO = "No video right now. Please try again later.";
    static constexpr float TIME_SHARE_REWARD = 5.0f;

    TypeQuest typeQuest = TypeQuest::none;
    int levelComplete = 0;
    int useHint = 0;
    int useUndo = 0;
    TypeReward typeReward = TypeReward::Coin;
    int numberReward = 0;
    bool isComplete = false;
    engine::Image* imgIcon = nullptr;
    std::vector<std::string> sIcon{"reward_coin", "reward_hint"};  // by TypeReward
    engine::Text* txtCountReward = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtInfo = nullptr;
    engine::Button* objBtnClaim = nullptr;
    engine::Node* objBtnProcess = nullptr;
    engine::Node* objClaimed = nullptr;
    bool isClick = false;
    bool isClickShare = false;
    // The fill of the row's progress bar (0..1 of the goal); not a field the board reads.
    engine::Image* imgProgress = nullptr;
    // The board this row belongs to; set by the board.
    QuestController* questController = nullptr;

    void SetQuest(TypeQuest type, int numberLv, int hint, int undo, TypeReward reward, int number);
    void UpdateUI();
    std::string GetTitile() const;
    // Also decides isComplete for the kinds with a goal.
    std::string GetInfo();
    void UpdateUIButton();
    void OnClick();

    void ShowRewardVideo();
    void RewardVideo();
    void CloseVideo();
    engine::Routine Share();

    // "COMPLETE_QUEST" + the kind's name.
    std::string CompleteKey() const;
    // A pack counts as cleared once every one of its levels is completed ("level_current" is past
    // its last level); a pack without levels never is.
    static bool IsPackCleared(int pack, int levelCurrent);

private:
    // Stores the claimed flag, shows the mark in place of shown, and pays the reward.
    void Claim(engine::Node* shown);
    void PayReward();
    void ShowOnly(engine::Node* shown);
    std::string PackName(int pack) const;
    float Progress() const;
};
