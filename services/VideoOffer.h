#pragma once
// What the two video offers share: a button bound to the ad controller and to the screen it pays
// into, which asks for a rewarded video with its own reward and close actions.
#include <string>

#include "engine/Selectable.h"

namespace engine {
class Text;
}

class GoogleMobilAdsController;
class RewardReceiver;

class VideoOffer : public engine::Selectable {
public:
    void Bind(GoogleMobilAdsController& ads, RewardReceiver& receiver);
    virtual void Reward() = 0;
    virtual void CloseVideo() = 0;

    // The label under an offer that says what a watched video pays ("+10 coins"), named
    // "txtReward:" + key so that each offer's label has its own name in state dumps.
    static engine::Text* MakeRewardLabel(engine::Node& offer, const std::string& key, const std::string& text);

protected:
    // Asks for a video; its actions reach this offer only while it exists. Nothing runs if no
    // video is loaded. A video closed before it paid is told to the receiver.
    void AskForVideo();
    GoogleMobilAdsController* ads = nullptr;
    RewardReceiver* receiver = nullptr;
};
