#pragma once
// The network's one rewarded video: a full-screen countdown of Settings::rewardSeconds. Watched to
// the end, it sends the rewarded event and then closes; closed early (BtnCloseAd), it only closes.
#include "services/AdUnit.h"

class AdRewardedVideo : public AdUnit {
public:
    engine::Event<> OnAdStarted;
    engine::Event<> OnAdRewarded;

    explicit AdRewardedVideo(AdNetwork& network) : AdUnit(network, "") {}

    std::string LoadAd(const AdRequest& request, const std::string& unitId);
    // False (and nothing shown) unless a video is loaded and no other ad covers the screen.
    bool Show();
};
