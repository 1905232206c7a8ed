/*
 * Draws one quest row from its kind, goals and reward, and turns a press on it into a paid reward.
 * SetQuest stores the values and UpdateUI redraws from them; GetInfo compares stored counters with
 * the goal and sets isComplete, which UpdateUIButton and Progress rely on, so the text is made
 * before the button. OnClick claims goal kinds at once, while video and share claim later, from a
 * callback or a routine. The claimed flag is kept in the settings and outlasts the row, until the
 * board's ResetQuest sets it to 0.
 */
#include "quests/Quest.h"

#include <algorithm>

#include "rules/DataScriptTable.h"
#include "engine/Log.h"
#include "settings/Setting.h"
#include "quests/QuestController.h"
#include "services/AppServices.h"
#include "services/NodeAction.h"
#include "shell/SoundController.h"

namespace {

int Stored(const std::string& key) { return Setting::GetInPrefab(key, 0); }

std::string Count(int done, int goal) { return std::to_string(std::min(done, goal)) + "/" + std::to_string(goal); }

// Levels and packs are reckoned in 64 bits: stored counters may stand anywhere in 32.
float Fraction(long long done, long long goal) {
    if (goal <= 0) return 0;
    // 3 of 5 gives 0.6; a negative done, as when the goal lies in a pack not yet reached, clamps
    // to 0.
    return static_cast<float>(std::clamp(static_cast<double>(done) / static_cast<double>(goal), 0.0, 1.0));
}

bool HasGoal(TypeQuest type) {
    return type == TypeQuest::Quest_1 || type == TypeQuest::Quest_2 || type == TypeQuest::Quest_3 ||
           type == TypeQuest::UseUndo || type == TypeQuest::UseHint;
}

long long PackStart(long long pack) { return pack * kLevelsPerPack; }
long long PackEnd(long long pack) { return std::min<long long>(PackStart(pack + 1), kLevelCount); }

}  // namespace

// numberLv differs by kind: a count of levels for Quest_1, a level for Quest_2, a pack index for
// Quest_3.
void Quest::SetQuest(TypeQuest type, int numberLv, int hint, int undo, TypeReward reward, int number) {
    typeQuest = type;
    levelComplete = numberLv;
    useHint = hint;
    useUndo = undo;
    typeReward = reward;
    numberReward = number;
    UpdateUI();
}

void Quest::UpdateUI() {
    if (imgIcon) imgIcon->SetPicture(sIcon[typeReward == TypeReward::Hint ? 1 : 0]);
    if (txtCountReward) txtCountReward->SetText(std::to_string(numberReward));
    if (txtTitle) txtTitle->SetText(GetTitile());
    // GetInfo runs even without txtInfo, because it also sets isComplete, which UpdateUIButton
    // reads below.
    const std::string info = GetInfo();
    if (txtInfo) txtInfo->SetText(info);
    UpdateUIButton();
}

std::string Quest::GetTitile() const {
    switch (typeQuest) {
        case TypeQuest::Quest_1:
        case TypeQuest::Quest_2: return "CLEAR LEVEL";
        case TypeQuest::Quest_3: return "CLEAR PACK";
        case TypeQuest::UseUndo: return "USE UNDO";
        case TypeQuest::UseHint: return "USE HINT";
        case TypeQuest::WatchVideo: return "WATCH VIDEO";
        case TypeQuest::ShareFace: return "SHARE GAME";
        case TypeQuest::none: break;
    }
    return "";
}

std::string Quest::GetInfo() {
    switch (typeQuest) {
        case TypeQuest::Quest_1: {
            const int n = Stored(Setting::QUEST + Setting::LEVEL);
            isComplete = n >= levelComplete;
            return "Complete level: " + Count(n, levelComplete);
        }
        case TypeQuest::Quest_2: {
            // The milestone is read from the settings, not from levelComplete; division gives its
            // pack and the remainder its level within that pack.
            const int m = Stored(Setting::LEVEL_STARTQUEST);
            isComplete = Stored(Setting::LEVEL_CURRENT) >= m;
            return PackName(m / kLevelsPerPack) + "\nLevel - " + std::to_string(m % kLevelsPerPack);
        }
        case TypeQuest::Quest_3:
            isComplete = IsPackCleared(levelComplete, Stored(Setting::LEVEL_CURRENT));
            return "Complete all levels in\n" + PackName(levelComplete);
        case TypeQuest::UseUndo: {
            const int n = Stored(Setting::QUEST + TypeQuestName(TypeQuest::UseUndo));
            isComplete = n >= useUndo;
            return "Used " + Count(n, useUndo);
        }
        case TypeQuest::UseHint: {
            const int n = Stored(Setting::QUEST + TypeQuestName(TypeQuest::UseHint));
            isComplete = n >= useHint;
            return "Used " + Count(n, useHint);
        }
        case TypeQuest::WatchVideo: return "Watch a video to earn rewards";
        case TypeQuest::ShareFace: return "Share the game to earn rewards";
        case TypeQuest::none: break;
    }
    return "";
}

void Quest::UpdateUIButton() {
    // A stored claim outranks isComplete, so a met goal keeps its claimed mark until the next
    // renewal.
    const bool claimed = Stored(CompleteKey()) == 1;
    if (typeQuest == TypeQuest::WatchVideo || typeQuest == TypeQuest::ShareFace) {
        ShowOnly(claimed ? objClaimed : objBtnClaim);
    } else if (HasGoal(typeQuest)) {
        if (claimed) {
            ShowOnly(objClaimed);
        } else if (!isComplete) {
            ShowOnly(objBtnProcess);
        } else {
            ShowOnly(objBtnClaim);
            // Passes through the board to the home screen; HandleQuest reads it back through
            // IsClaim after drawing the rows, to decide on the badge.
            if (questController) questController->SetClaim(true);
        }
    }
    if (imgProgress) imgProgress->SetFillAmount(Progress());
}

void Quest::OnClick() {
    if (AppServices* services = questController ? questController->Services() : nullptr) services->PlaySound(TypeSound::reward);
    if (HasGoal(typeQuest)) {
        // Claim does not test the goal again: it counts on the claim button being shown only once
        // isComplete is true.
        Claim(objBtnClaim);
        // Cleared before CheckQuest below, which would otherwise still count this row as claimable
        // and leave the badge on.
        isComplete = false;
    } else if (typeQuest == TypeQuest::WatchVideo) {
        ShowRewardVideo();
    } else if (typeQuest == TypeQuest::ShareFace) {
        AppServices* services = questController ? questController->Services() : nullptr;
        if (services) services->LogEventGame("Share Game");
        StartRoutine(Share());
    }
    if (questController) questController->CheckQuest();
}

void Quest::ShowRewardVideo() {
    if (isClick) return;
    AppServices* services = questController ? questController->Services() : nullptr;
    // The ad controller would show nothing and never answer, leaving the row waiting for good: say
    // so instead and keep the button working.
    if (!services || !services->IsRewardVideoLoaded()) {
        if (questController) questController->Notify(NOTICE_NO_VIDEO);
        return;
    }
    // Blocks further taps until CloseVideo clears it. Set before the call, so that a close
    // callback arriving during it is not overwritten afterwards.
    isClick = true;
    services->ShowRewardVideo(NodeAction<Quest>(*this, &Quest::RewardVideo), NodeAction<Quest>(*this, &Quest::CloseVideo));
}

void Quest::RewardVideo() { Claim(objBtnClaim); }

void Quest::CloseVideo() { isClick = false; }

std::string Quest::CompleteKey() const { return Setting::COMPLETE_QUEST + TypeQuestName(typeQuest); }

bool Quest::IsPackCleared(int pack, int levelCurrent) {
    // Without the second test, a pack past the last level would have its end cut to kLevelCount
    // and count as cleared for a player who finished every level.
    if (pack < 0 || PackStart(pack) >= kLevelCount) return false;
    return levelCurrent >= PackEnd(pack);
}

// Pass the state that is visible now: objBtnClaim after a press, objBtnProcess at the end of
// Share; just that one is hidden.
void Quest::Claim(engine::Node* shown) {
    Setting::SetInPrefab(CompleteKey(), 1);
    if (shown) shown->SetActive(false);
    if (objClaimed) objClaimed->SetActive(true);
    if (imgProgress) imgProgress->SetFillAmount(1);
    PayReward();
}

void Quest::PayReward() {
    QuestHome* home = questController ? questController->Home() : nullptr;
    if (!home) {
        engine::Log::Warning("quest " + TypeQuestName(typeQuest) + ": no home screen to pay the reward into");
        return;
    }
    if (typeReward == TypeReward::Hint)
        home->UpdateHint(numberReward);
    else
        home->UpdateCoin(numberReward);
}

void Quest::ShowOnly(engine::Node* shown) {
    // The cast gives the list one element type, since objBtnClaim is a Button pointer; a null
    // shown hides all three.
    for (engine::Node* state : {static_cast<engine::Node*>(objBtnClaim), objBtnProcess, objClaimed})
        if (state) state->SetActive(state == shown);
}

std::string Quest::PackName(int pack) const { return questController ? questController->NamePack(pack) : ""; }

float Quest::Progress() const {
    // Checked first so that a claimed row stays full even when its kind has no measurable
    // progress.
    if (Stored(CompleteKey()) == 1) return 1;
    const int levelCurrent = Stored(Setting::LEVEL_CURRENT);
    switch (typeQuest) {
        case TypeQuest::Quest_1: return Fraction(Stored(Setting::QUEST + Setting::LEVEL), levelComplete);
        case TypeQuest::Quest_2: {
            const int m = Stored(Setting::LEVEL_STARTQUEST);
            const long long packStart = m - m % kLevelsPerPack;
            // Measured from the start of the milestone's pack: 12 levels into it with the goal at
            // 20 gives 0.6. A milestone in the next pack makes the difference negative, which
            // Fraction turns into 0.
            return isComplete ? 1 : Fraction(levelCurrent - packStart, m % kLevelsPerPack);
        }
        case TypeQuest::Quest_3:
            return Fraction(levelCurrent - PackStart(levelComplete), PackEnd(levelComplete) - PackStart(levelComplete));
        case TypeQuest::UseUndo: return Fraction(Stored(Setting::QUEST + TypeQuestName(typeQuest)), useUndo);
        case TypeQuest::UseHint: return Fraction(Stored(Setting::QUEST + TypeQuestName(typeQuest)), useHint);
        default: return 0;
    }
}
