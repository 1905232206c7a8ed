#include "services/ItemWatchVideo.h"

#include "services/GoogleMobilAdsController.h"
#include "services/RewardReceiver.h"

ItemWatchVideo::ItemWatchVideo() {
    picture = "reward_video";
    sizeDelta = {120, 120};
    MakeRewardLabel(*this, "ItemWatchVideo", "+1 hint");
}

void ItemWatchVideo::Show() { SetActive(ads && ads->IsRewardVideoLoaded()); }

void ItemWatchVideo::Reward() {
    if (receiver) receiver->UpdateHintReward();
}

void ItemWatchVideo::CloseVideo() { SetActive(false); }
