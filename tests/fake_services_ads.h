#pragma once
// Points a fake's ads at a real ad controller, for tests that run one without a hub.
#include <utility>

#include "fake_services.h"
#include "services/GoogleMobilAdsController.h"

namespace servicesfake {

inline void UseAds(FakeServices& services, GoogleMobilAdsController& ads) {
    services.ads = &ads;
    services.isShowingFullScreenAd = [&ads] { return ads.IsShowingFullScreenAd(); };
    services.isRewardVideoLoaded = [&ads] { return ads.IsRewardVideoLoaded(); };
    services.showRewardVideo = [&ads](std::function<void()> reward, std::function<void()> close) {
        ads.ShowRewardVideo(std::move(reward), std::move(close));
    };
}

}  // namespace servicesfake
