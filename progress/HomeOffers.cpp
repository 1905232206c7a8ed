// The "+" buttons of the home screen's counters.
#include "progress/HomeController.h"
#include "services/NodeAction.h"
#include "services/WatchVideoReward.h"
#include "services/AppServices.h"
#include "shell/SoundController.h"

namespace {

constexpr int kQuestPage = -1;

}  // namespace

void HomeController::BtnMoreCoin() { OfferVideo(false); }

void HomeController::BtnMoreHint() { OfferVideo(true); }

void HomeController::OfferVideo(bool hint) {
    if (!services->IsRewardVideoLoaded()) {
        BtnMenu(kQuestPage);
        return;
    }
    services->PlaySound(TypeSound::button);
    // The same rewards as the game-play screen's video offer.
    services->ShowRewardVideo(NodeAction(*this, hint ? &HomeController::VideoHint : &HomeController::VideoCoin), [] {});
}

void HomeController::VideoCoin() { UpdateCoin(WatchVideoReward::kCoinReward); }

void HomeController::VideoHint() { UpdateHint(WatchVideoReward::kHintReward); }
