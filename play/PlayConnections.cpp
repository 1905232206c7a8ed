#include "play/PlayConnections.h"

#include <string>

#include "board/GamePlayController.h"
#include "play/AddCoinButton.h"
#include "play/PlayServices.h"
#include "services/FB_Event.h"
#include "services/GoogleMobilAdsController.h"
#include "services/ItemWatchVideo.h"
#include "services/RewardReceiver.h"
#include "services/WatchVideoReward.h"
#include "shell/Velk_Lib.h"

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
        if (GamePlayController::gamePlayController) PlayServices::Get().Notify(PlayConnections::kWatchToTheEnd);
    }
};

GamePlayRewards rewards;

GoogleMobilAdsController* Ads() {
    return Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib->googleMobileAdsController.get() : nullptr;
}

FB_Event* Events() { return Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib->fbEvent.get() : nullptr; }

template <class Offer>
engine::Node* MakeOffer(engine::Node& parent, const std::string& name) {
    GoogleMobilAdsController* ads = Ads();
    if (!ads) return nullptr;
    auto* offer = parent.CreateChild<Offer>(name);
    offer->Bind(*ads, rewards);
    return offer;
}

}  // namespace

void PlayConnections::Connect() {
    PlayServices& play = PlayServices::Get();
    play.isRewardVideoLoaded = [] {
        GoogleMobilAdsController* ads = Ads();
        return ads && ads->IsRewardVideoLoaded();
    };
    play.logLevelStart = [](const std::string& level) {
        if (FB_Event* events = Events()) events->LogLevelStart(level);
    };
    play.logLevelWin = [](const std::string& level) {
        if (FB_Event* events = Events()) events->LogLevelWin(level);
    };
    play.makeVideoOffer = [](engine::Node& parent) {
        return MakeOffer<WatchVideoReward>(parent, "objWatchVideoReward");
    };
    play.makeVideoItem = [](engine::Node& parent) { return MakeOffer<ItemWatchVideo>(parent, "ItemWatchVideo"); };
    play.makeCoinButton = [](engine::Node& parent) { return MakeOffer<AddCoinButton>(parent, "BtnAddCoin"); };
}
