#pragma once
// The quest board: one row per quest kind, renewed at the first visit that finds 6 hours gone since
// the last renewal (claimed flags and counters cleared, the level goal moved to the next milestone),
// a countdown to the next renewal, and an attention badge while a reward can be claimed.
// The board starts when its screen starts; it is rebuilt on every visit.
//   QuestController* board = QuestBoardLayout::Create(frame, &home, services);
//   board->objWarning = menuBadge;  // optional: the board makes its own badge when given none
#include <string>
#include <vector>

#include "engine/RectNode.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "quests/QuestHome.h"
#include "quests/TypeQuest.h"

class Quest;

class AppServices;
class QuestController : public engine::RectNode {
public:
    std::vector<Quest*> quests;
    int levelCurrentQuest = 0;
    int packCurrentQuest = 0;
    engine::Text* txtTimeRequest = nullptr;
    engine::Node* objWarning = nullptr;

    // The host and the app's services (the ad controller's period clock and rewarded video, the
    // analytics logger, notices); set before the board starts (QuestBoardLayout::Create does).
    // Without an ad controller the board is not renewed and says so in the log.
    void Bind(QuestHome* home, AppServices* services);
    // After a row's button was pressed: hides the badge once no row is left to claim.
    void CheckQuest();

    QuestHome* Home() const { return home; }
    AppServices* Services() const { return services; }
    void SetClaim(bool value);
    std::string NamePack(int pack) const;
    // Through the hub's notice popup, or the log when there is none.
    void Notify(const std::string& text) const;

    // "Reset in HH:MM:SS" for t seconds left (fractions dropped, hours wrap at 24).
    static std::string TimeRequestText(float t);
    // The kinds of a board, in display order.
    static const std::vector<TypeQuest>& Kinds();

protected:
    void Start() override;

private:
    QuestHome* home = nullptr;
    AppServices* services = nullptr;

    engine::Routine HandleTimeRequest();
    void HandleLevelQuest();
    void ResetQuest();
    void HandleQuest();
    void CreateQuest(Quest& quest);
    // Today's renewal stamp, written as "TIME_QUEST".
    void StampPeriod();
    bool PeriodOver() const;
    float TimeLeft() const;
};
