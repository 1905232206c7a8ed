/*
 * Adds a countdown and a reward to the shared load and cover steps of AdUnit.
 */
#include "services/AdRewardedVideo.h"

#include <algorithm>

#include "services/AdNetwork.h"

std::string AdRewardedVideo::LoadAd(const AdRequest& request, const std::string& unitId) {
    // Outside Idle no new load starts, so the ad under way keeps its id.
    if (GetState() == State::Idle) SetUnitId(unitId);
    return Load(request);
}

bool AdRewardedVideo::Show() {
    AdNetwork* net = Network();
    // At least 1, because a count of 0 would mean no countdown and so no reward.
    const int seconds = net ? std::max(1, net->GetSettings().rewardSeconds) : 1;
    const bool shown = OpenCover(seconds, [this](bool watched) {
        // Posted before the closed event, so handlers hear of the reward first.
        if (watched) Post([this] { OnAdRewarded.Invoke(); });
        Post([this] { OnAdClosed.Invoke(); });
    });
    if (!shown) return false;
    Post([this] { OnAdOpening.Invoke(); });
    Post([this] { OnAdStarted.Invoke(); });
    return true;
}
