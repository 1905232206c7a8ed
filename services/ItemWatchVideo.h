#pragma once
// An offer item: shown only if a rewarded video is loaded when it starts; clicked, it asks for a
// video and stays up while it plays; a video watched to its end pays 1 hint; any close hides it.
#include "engine/Selectable.h"

class GoogleMobilAdsController;
class RewardReceiver;

class ItemWatchVideo : public engine::Selectable {
public:
    // A 120 × 120 button with the video reward picture.
    ItemWatchVideo();
    void Bind(GoogleMobilAdsController& ads, RewardReceiver& receiver);

    void OnClick() override;
    void Reward();
    void CloseVideo();

protected:
    void Start() override { Show(); }

private:
    GoogleMobilAdsController* ads = nullptr;
    RewardReceiver* receiver = nullptr;

    void Show();
};
