/*
 * Asks only once, at its start, whether a video is loaded; an item with no services bound by then
 * hides itself too.
 */
#include "services/ItemWatchVideo.h"

#include "services/AppServices.h"

ItemWatchVideo::ItemWatchVideo() {
    SetPicture("reward_video");
    SetSizeDelta({120, 120});
    MakeRewardLabel(*this, "ItemWatchVideo", "+1 hint");
}

void ItemWatchVideo::Show() { SetActive(services && services->IsRewardVideoLoaded()); }

void ItemWatchVideo::Reward() { Pays(TypeReward::Hint, kHintReward); }

void ItemWatchVideo::CloseVideo() { SetActive(false); }
