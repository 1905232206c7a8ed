#include "play/VideoOffers.h"

#include <string>

#include "board/GamePlayController.h"
#include "engine/Image.h"
#include "play/AddCoinButton.h"
#include "services/ItemWatchVideo.h"
#include "services/RewardReceiver.h"
#include "services/WatchVideoReward.h"
#include "shell/AppServices.h"

namespace {

// The offers pay whichever game-play screen is open when the video ends; none, nothing.
class GamePlayRewards : public RewardReceiver {
public:
    void UpdateCoin(int value) override {
        if (auto* screen = GamePlayController::gamePlayController) screen->UpdateCoin(value);
    }
    void UpdateHint(int value) override {
        if (auto* screen = GamePlayController::gamePlayController) screen->UpdateHint(value);
    }
    void UpdateHintReward() override {
        if (auto* screen = GamePlayController::gamePlayController) screen->UpdateHintReward();
    }
    void VideoClosedEarly() override {
        auto* screen = GamePlayController::gamePlayController;
        if (screen && screen->services) screen->services->Notify(VideoOffers::kWatchToTheEnd);
    }
};

GamePlayRewards rewards;

template <class Offer>
Offer* MakeBound(engine::Node& parent, AppServices& services, const std::string& name) {
    GoogleMobilAdsController* ads = services.Ads();
    if (!ads) return nullptr;
    auto* offer = parent.CreateChild<Offer>(name);
    offer->Bind(*ads, rewards);
    return offer;
}

}  // namespace

engine::Node* VideoOffers::MakeVideoOffer(engine::Node& parent, AppServices& services) {
    if (engine::Node* offer = MakeBound<WatchVideoReward>(parent, services, "objWatchVideoReward")) return offer;
    auto* offer = parent.CreateChild<engine::Image>("objWatchVideoReward", "reward_video");
    offer->sizeDelta = {120, 120};
    return offer;
}

engine::Node* VideoOffers::MakeVideoItem(engine::Node& parent, AppServices& services) {
    return MakeBound<ItemWatchVideo>(parent, services, "ItemWatchVideo");
}

engine::Node* VideoOffers::MakeCoinButton(engine::Node& parent, AppServices& services) {
    AddCoinButton* plus = MakeBound<AddCoinButton>(parent, services, "BtnAddCoin");
    if (!plus) plus = parent.CreateChild<AddCoinButton>("BtnAddCoin");
    plus->services = &services;
    return plus;
}
