/*
 * Runs the quest period and feeds the rows. Start either opens a new period, stamping the time and
 * storing fresh level goals, or carries on with the stored ones; then HandleQuest draws the rows
 * and a routine counts down to the next renewal. Goals live in the settings because the board is
 * rebuilt on each visit. Rows report back through SetClaim and CheckQuest, which govern the
 * warning badge, and reach the home screen and services through the pointers given to Bind.
 */
#include "quests/QuestController.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "rules/DataScriptTable.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "settings/Setting.h"
#include "quests/Quest.h"
#include "quests/QuestBoardLayout.h"
#include "services/AppServices.h"
#include "services/GoogleMobilAdsController.h"

namespace {

// Goals and rewards of the kinds whose goal is fixed; the two level-goal kinds take theirs from the
// milestones.
struct QuestGoal {
    TypeQuest type;
    int levelComplete, useHint, useUndo;
    TypeReward reward;
    int numberReward;
};

// The zero goals of Quest_2 and Quest_3 are filled in by CreateQuest; video and share have none.
constexpr QuestGoal kGoals[] = {
    {TypeQuest::Quest_1, 5, 0, 0, TypeReward::Coin, 5},    {TypeQuest::Quest_2, 0, 0, 0, TypeReward::Coin, 10},
    {TypeQuest::Quest_3, 0, 0, 0, TypeReward::Hint, 5},    {TypeQuest::UseUndo, 0, 0, 10, TypeReward::Hint, 1},
    {TypeQuest::UseHint, 0, 5, 0, TypeReward::Coin, 10},   {TypeQuest::WatchVideo, 0, 0, 0, TypeReward::Coin, 10},
    {TypeQuest::ShareFace, 0, 0, 0, TypeReward::Coin, 10},
};

const QuestGoal* GoalOf(TypeQuest type) {
    for (const QuestGoal& g : kGoals)
        if (g.type == type) return &g;
    return nullptr;
}

// The first of levels 10, 20, 30, 40 of the player's pack still ahead, else level 10 of the next.
// A stored frontier near the integer limit keeps the goal at the limit instead of wrapping it round.
int Milestone(int levelCurrent) {
    const int r = levelCurrent % kLevelsPerPack;
    const long long base = static_cast<long long>(levelCurrent) - r;
    long long milestone = base + kLevelsPerPack + 10;
    // Going from 40 down, the last match is the nearest: a remainder of 10 matches 40, 30 and 20
    // but not 10, giving base + 20. A remainder of 40 matches none and keeps the next pack's level
    // 10.
    for (int step : {40, 30, 20, 10})
        if (r <= step - 1) milestone = base + step;
    return static_cast<int>(std::min<long long>(milestone, std::numeric_limits<int>::max()));
}

}  // namespace

void QuestController::Bind(QuestHome* host, AppServices* with) {
    home = host;
    services = with;
}

void QuestController::Start() {
    const std::string stamp = Setting::GetStringPrefab(Setting::TIME_QUEST, "");
    if (stamp.empty()) {
        StampPeriod();
        HandleLevelQuest();
    } else if (PeriodOver()) {
        StampPeriod();
        // Must come before HandleQuest, whose rows read the claimed flags and counters cleared
        // here.
        ResetQuest();
        HandleLevelQuest();
    } else {
        levelCurrentQuest = Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0);
        // The pack goal stays the one stored at the last renewal, even if the player has since
        // moved on to another pack.
        packCurrentQuest = Setting::GetInPrefab(Setting::PACK_STARTQUEST, 0);
    }
    HandleQuest();
    StartRoutine(HandleTimeRequest());
}

void QuestController::StampPeriod() {
    Setting::SetStringPrefab(Setting::TIME_QUEST, GetApp()->GetClock().Now().Format());
}

bool QuestController::PeriodOver() const {
    GoogleMobilAdsController* ads = services ? services->Ads() : nullptr;
    if (!ads) {
        engine::Log::Warning("quest board: no ad controller to time the quest period; the board is not renewed");
        return false;
    }
    return ads->CheckTimeQuest();
}

float QuestController::TimeLeft() const {
    GoogleMobilAdsController* ads = services ? services->Ads() : nullptr;
    // A negative value keeps HandleTimeRequest from entering its loop, so no countdown is shown.
    return ads ? ads->GetStringTimeQuest() : -1;
}

void QuestController::HandleLevelQuest() {
    const int c = Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0);
    levelCurrentQuest = Milestone(c);
    // From a remainder of 40 on, the milestone lies in the next pack while this remains the
    // current one.
    packCurrentQuest = c / kLevelsPerPack;
    Setting::SetInPrefab(Setting::LEVEL_STARTQUEST, levelCurrentQuest);
    Setting::SetInPrefab(Setting::PACK_STARTQUEST, packCurrentQuest);
}

void QuestController::ResetQuest() {
    for (Quest* quest : quests) {
        Setting::SetInPrefab(quest->CompleteKey(), 0);
        switch (quest->typeQuest) {
            case TypeQuest::Quest_1: Setting::SetInPrefab(Setting::QUEST + Setting::LEVEL, 0); break;
            case TypeQuest::UseUndo:
            case TypeQuest::UseHint: Setting::SetInPrefab(Setting::QUEST + TypeQuestName(quest->typeQuest), 0); break;
            // Quest_2 and Quest_3 are measured by the player's level, which a renewal must not
            // touch.
            default: break;
        }
    }
}

void QuestController::HandleQuest() {
    // Order matters: drawing the rows hides an unusable video row, which Arrange needs to know,
    // and raises the home screen's claim flag, which the badge reads last.
    for (Quest* quest : quests) CreateQuest(*quest);
    QuestBoardLayout::Arrange(*this);
    if (objWarning) objWarning->SetActive(home && home->IsClaim());
}

void QuestController::CreateQuest(Quest& quest) {
    const QuestGoal* goal = GoalOf(quest.typeQuest);
    if (!goal) return;
    if (goal->type == TypeQuest::WatchVideo && !(services && services->IsRewardVideoLoaded())) {
        quest.SetActive(false);
        return;
    }
    int levelGoal = goal->levelComplete;
    if (goal->type == TypeQuest::Quest_2) levelGoal = Setting::GetInPrefab(Setting::LEVEL_STARTQUEST, 0);
    if (goal->type == TypeQuest::Quest_3) levelGoal = packCurrentQuest;
    quest.SetQuest(goal->type, levelGoal, goal->useHint, goal->useUndo, goal->reward, goal->numberReward);
}

void QuestController::CheckQuest() {
    for (const Quest* quest : quests)
        if (quest->isComplete) return;
    if (objWarning) objWarning->SetActive(false);
}

void QuestController::SetClaim(bool value) {
    if (home) home->SetClaim(value);
}

std::string QuestController::NamePack(int pack) const { return home ? home->NamePack(pack) : ""; }

void QuestController::Notify(const std::string& text) const {
    if (services)
        services->Notify(text);
    else
        engine::Log::Info("notice: " + text);
}

engine::Routine QuestController::HandleTimeRequest() {
    float t = TimeLeft();
    while (t >= 0) {
        if (txtTimeRequest) txtTimeRequest->SetText(TimeRequestText(t));
        co_await engine::Wait(1);
        // Counts down from a single reading instead of asking for the time again; from 2.5 it
        // shows 2, 1 and 0 seconds, then ends. Renewal itself waits for the next Start.
        t -= 1;
    }
}

std::string QuestController::TimeRequestText(float t) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(t);
    char digits[16];
    // 3725 seconds gives "01:02:05".
    std::snprintf(digits, sizeof digits, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    return "Reset in " + std::string(digits);
}

const std::vector<TypeQuest>& QuestController::Kinds() {
    static const std::vector<TypeQuest> kinds = {TypeQuest::Quest_1, TypeQuest::Quest_2,   TypeQuest::Quest_3,
                                                 TypeQuest::UseUndo, TypeQuest::UseHint,    TypeQuest::WatchVideo,
                                                 TypeQuest::ShareFace};
    return kinds;
}
