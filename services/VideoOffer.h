#pragma once
// What the two video offers share: a button bound to the ad controller and to the screen it pays
// into, which asks for a rewarded video with its own reward and close actions.
#include "engine/Selectable.h"

class GoogleMobilAdsController;
class RewardReceiver;

class VideoOffer : public engine::Selectable {
public:
    void Bind(GoogleMobilAdsController& ads, RewardReceiver& receiver);
    virtual void Reward() = 0;
    virtual void CloseVideo() = 0;

protected:
    // Asks for a video; its actions reach this offer only while it exists. Nothing runs if no
    // video is loaded.
    void AskForVideo();
    GoogleMobilAdsController* ads = nullptr;
    RewardReceiver* receiver = nullptr;
};
