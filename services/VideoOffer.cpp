#include "services/VideoOffer.h"

#include "engine/Log.h"
#include "services/GoogleMobilAdsController.h"
#include "services/NodeAction.h"

void VideoOffer::Bind(GoogleMobilAdsController& controller, RewardReceiver& to) {
    ads = &controller;
    receiver = &to;
}

void VideoOffer::AskForVideo() {
    if (!ads) {
        engine::Log::Warning(Name() + ": no ad controller bound");
        return;
    }
    ads->ShowRewardVideo(NodeAction<VideoOffer>(*this, &VideoOffer::Reward),
                         NodeAction<VideoOffer>(*this, &VideoOffer::CloseVideo));
}
