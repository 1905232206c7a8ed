#include "services/ItemWatchVideo.h"

#include "engine/Log.h"
#include "services/GoogleMobilAdsController.h"
#include "services/NodeAction.h"
#include "services/RewardReceiver.h"

ItemWatchVideo::ItemWatchVideo() {
    picture = "reward_video";
    sizeDelta = {120, 120};
}

void ItemWatchVideo::Bind(GoogleMobilAdsController& controller, RewardReceiver& to) {
    ads = &controller;
    receiver = &to;
}

void ItemWatchVideo::Show() { SetActive(ads && ads->IsRewardVideoLoaded()); }

void ItemWatchVideo::OnClick() {
    if (!ads) {
        engine::Log::Warning("ItemWatchVideo: no ad controller bound");
        return;
    }
    ads->ShowRewardVideo(NodeAction(*this, &ItemWatchVideo::Reward), NodeAction(*this, &ItemWatchVideo::CloseVideo));
}

void ItemWatchVideo::Reward() {
    if (receiver) receiver->UpdateHintReward();
}

void ItemWatchVideo::CloseVideo() { SetActive(false); }
