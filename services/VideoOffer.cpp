#include "services/VideoOffer.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Text.h"
#include "services/GoogleMobilAdsController.h"
#include "services/NodeAction.h"
#include "services/RewardReceiver.h"

void VideoOffer::Bind(GoogleMobilAdsController& controller, RewardReceiver& to) {
    ads = &controller;
    receiver = &to;
}

void VideoOffer::AskForVideo() {
    if (!ads) {
        engine::Log::Warning(Name() + ": no ad controller bound");
        return;
    }
    auto paid = std::make_shared<bool>(false);
    auto reward = NodeAction<VideoOffer>(*this, &VideoOffer::Reward);
    auto close = NodeAction<VideoOffer>(*this, &VideoOffer::CloseVideo);
    ads->ShowRewardVideo([paid, reward] { *paid = true; reward(); },
                         [paid, close, ref = engine::Ref<VideoOffer>(this)] {
                             close();
                             if (!*paid && ref.Alive() && ref.Get()->receiver) ref.Get()->receiver->VideoClosedEarly();
                         });
}

engine::Text* VideoOffer::MakeRewardLabel(engine::Node& offer, const std::string& key, const std::string& text) {
    // Over the lower left of the icon, clear of the video badge in its corner; the words must not
    // wrap. The screen may move it.
    auto* label = offer.CreateChild<engine::Text>("txtReward:" + key, text);
    label->SetAnchors({0.5f, 0}, {0.5f, 0});
    label->pivot = {0.5f, 0};
    label->sizeDelta = {110, 28};
    label->anchoredPosition = {-14, -6};
    label->fontSize = 20;
    label->bold = true;
    label->wrap = false;
    label->color = engine::Color::FromRgb(0xffe066);
    label->raycastTarget = false;
    return label;
}
