#pragma once
// What the two video offers share: a button bound to the ad controller and to the screen it pays
// into, which asks for a rewarded video with its own reward and close actions.
#include <string>

#include "engine/Selectable.h"
#include "engine/Text.h"

class GoogleMobilAdsController;
class RewardReceiver;

class VideoOffer : public engine::Selectable {
public:
    // Said when a video this offer asked for closes before its end, so pays nothing.
    inline static const std::string kWatchToTheEnd = "Watch the video to the end to get the reward.";

    void Bind(GoogleMobilAdsController& ads, RewardReceiver& receiver);
    virtual void Reward() = 0;
    virtual void CloseVideo() = 0;

protected:
    // Asks for a video; its actions reach this offer only while it exists. Nothing runs if no
    // video is loaded.
    void AskForVideo();
    // Under the offer: what a video pays ("+10", "+1").
    engine::Text* AddRewardLabel(const std::string& text, float fontSize);
    GoogleMobilAdsController* ads = nullptr;
    RewardReceiver* receiver = nullptr;

private:
    bool paid = false;  // the video asked for last has paid
    void Paid();
    void Closed();
};
