#include "play/AddCoinButton.h"

#include "services/GoogleMobilAdsController.h"
#include "services/RewardReceiver.h"
#include "services/WatchVideoReward.h"
#include "shell/AppServices.h"

AddCoinButton::AddCoinButton() {
    // The "+" itself is painted into the counter; the button only takes the press over it.
    color = engine::Color::Clear();
    sizeDelta = {64, 64};
}

void AddCoinButton::BtnAddCoin() {
    if (ads && ads->IsRewardVideoLoaded())
        AskForVideo();
    else if (services)
        services->Notify(kNoVideo);
}

void AddCoinButton::Reward() {
    if (receiver) receiver->UpdateCoin(WatchVideoReward::kCoinReward);
}
