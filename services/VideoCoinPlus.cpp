/*
 * A click starts a rewarded video or, when none is loaded, leads to a notice; the payment shares
 * WatchVideoReward's coin amount, so the two offers stay equal.
 */
#include "services/VideoCoinPlus.h"

#include "services/GoogleMobilAdsController.h"
#include "services/RewardReceiver.h"
#include "services/WatchVideoReward.h"

VideoCoinPlus::VideoCoinPlus() {
    color = engine::Color::Clear();
    sizeDelta = {64, 64};
}

void VideoCoinPlus::OnClick() {
    if (ads && ads->IsRewardVideoLoaded()) {
        AskForVideo();
    } else if (receiver) {
        receiver->Notify(kNoVideo);
    }
}

void VideoCoinPlus::Reward() {
    if (receiver) receiver->UpdateCoin(WatchVideoReward::kCoinReward);
}
