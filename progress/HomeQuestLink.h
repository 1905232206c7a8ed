#pragma once
// Hosts the quest board on the home screen's quest page. The link pays rewards through the
// HomeController's UpdateCoin/UpdateHint, keeps its IsClaim, names packs with NamePack and puts
// the badge on the menu bar's quest button; it lives as the home controller's child, so it goes
// with the screen. HomeScene::Build calls Attach once the pages and the menu bar exist; the board
// is handed the home screen's services.
#include "engine/Node.h"
#include "quests/QuestHome.h"

class HomeController;
class QuestController;

class HomeQuestLink : public engine::Node, public QuestHome {
public:
    // The board in the quest page's frame "rtQuestBoard"; nullptr (and a log line) without one.
    static QuestController* Attach(HomeController& home);

    void UpdateCoin(int value) override;
    void UpdateHint(int value) override;
    void SetClaim(bool value) override;
    bool IsClaim() const override;
    std::string NamePack(int pack) const override;

private:
    HomeController* home = nullptr;
};
