#include "services/ItemWatchVideo.h"

#include "services/GoogleMobilAdsController.h"
#include "services/RewardReceiver.h"

ItemWatchVideo::ItemWatchVideo() {
    picture = "reward_video";
    sizeDelta = {120, 120};
    AddRewardLabel("+1 hint", 22);
}

void ItemWatchVideo::Show() { SetActive(ads && ads->IsRewardVideoLoaded()); }

void ItemWatchVideo::Reward() {
    if (receiver) receiver->UpdateHintReward();
}

void ItemWatchVideo::CloseVideo() { SetActive(false); }
