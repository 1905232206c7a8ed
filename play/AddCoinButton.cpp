#include "play/AddCoinButton.h"

#include "services/AppServices.h"
#include "services/WatchVideoReward.h"

AddCoinButton::AddCoinButton() {
    // The "+" itself is painted into the counter; the button only takes the press over it.
    SetColor(engine::Color::Clear());
    SetSizeDelta({64, 64});
}

void AddCoinButton::BtnAddCoin() {
    if (!services) return;
    if (services->IsRewardVideoLoaded())
        AskForVideo();
    else
        services->Notify(kNoVideo);
}

void AddCoinButton::Reward() { Pays(TypeReward::Coin, WatchVideoReward::kCoinReward); }
