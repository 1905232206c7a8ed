#include "services/VideoOffer.h"

#include "engine/Log.h"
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
    paid = false;
    ads->ShowRewardVideo(NodeAction<VideoOffer>(*this, &VideoOffer::Paid), NodeAction<VideoOffer>(*this, &VideoOffer::Closed));
}

void VideoOffer::Paid() {
    paid = true;
    Reward();
}

void VideoOffer::Closed() {
    if (!paid && receiver) receiver->Notify(kWatchToTheEnd);
    CloseVideo();
}

engine::Text* VideoOffer::AddRewardLabel(const std::string& text, float fontSize) {
    // On a dark tag, so it reads over the bright reward picture.
    auto* tag = CreateChild<engine::Image>("imgRewardTag");
    tag->SetAnchors({0.5f, 0}, {0.5f, 0});
    tag->anchoredPosition = {0, fontSize * 0.45f};
    tag->sizeDelta = {fontSize * (static_cast<float>(text.empty() ? 3 : text.size()) * 0.62f + 0.8f), fontSize * 1.2f};
    tag->color = engine::Color{0.03f, 0.06f, 0.14f, 0.8f};
    tag->raycastTarget = false;
    auto* label = tag->CreateChild<engine::Text>("txtReward", text);
    label->Stretch();
    label->fontSize = fontSize;
    label->bold = true;
    label->color = engine::Color::White();
    label->raycastTarget = false;
    return label;
}
