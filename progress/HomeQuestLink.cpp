/*
 * Builds the quest board inside the home screen's quest page and then serves as the board's way
 * back to the home controller. Attach finds the page frame by name, creates the link and hands it
 * to the board, whose later calls are forwarded to home, so the claim flag is kept in one place.
 */
#include "progress/HomeQuestLink.h"

#include "engine/Image.h"
#include "engine/Log.h"
#include "progress/ButtonMenu.h"
#include "progress/HomeController.h"
#include "quests/QuestBoardLayout.h"
#include "quests/QuestController.h"
#include "services/AppServices.h"

namespace {

// On the quest button, so the player sees it from every page.
engine::Node* AddBadge(engine::Node& button) {
    auto* badge = button.CreateChild<engine::Image>("objWarning");
    badge->picture = "badge_warning";
    badge->raycastTarget = false;
    // Both anchors sit on the button's top right corner, so the offset is measured from there
    // whatever size the button has.
    badge->SetAnchors({1, 1}, {1, 1});
    badge->anchoredPosition = {-18, -16};
    badge->sizeDelta = {40, 40};
    badge->SetActive(false);
    return badge;
}

}  // namespace

QuestController* HomeQuestLink::Attach(HomeController& home) {
    engine::Node* root = home.Parent();
    auto* board = root ? root->FindAs<engine::RectNode>("rtQuestBoard") : nullptr;
    if (!board) {
        engine::Log::Warning("home screen: no quest page frame \"rtQuestBoard\"; no quest board");
        return nullptr;
    }
    auto* link = home.CreateChild<HomeQuestLink>("HomeQuestLink");
    // Set before the board receives the link, because the forwarding methods all go through home.
    link->home = &home;
    // Without a quest button the board is still created, with a null badge.
    engine::Node* badge = home.btnQuest ? AddBadge(*home.btnQuest) : nullptr;
    home.questController = QuestBoardLayout::Create(*board, link, home.services, badge);
    return home.questController;
}

void HomeQuestLink::UpdateCoin(int value) { home->UpdateCoin(value); }

void HomeQuestLink::UpdateHint(int value) { home->UpdateHint(value); }

void HomeQuestLink::SetClaim(bool value) { home->IsClaim = value; }

bool HomeQuestLink::IsClaim() const { return home->IsClaim; }

std::string HomeQuestLink::NamePack(int pack) const { return HomeController::NamePack(static_cast<Pack>(pack)); }
