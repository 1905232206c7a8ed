#pragma once
// An offer item: shown only if a rewarded video is loaded when it starts; clicked, it asks for a
// video and stays up while it plays; a video watched to its end pays 1 hint; any close hides it.
#include "services/VideoOffer.h"

class ItemWatchVideo : public VideoOffer {
public:
    static constexpr int kHintReward = 1;

    // A 120 × 120 button with the video reward picture, labelled with its hint.
    ItemWatchVideo();

    void OnClick() override { AskForVideo(); }
    void Reward() override;
    void CloseVideo() override;

protected:
    void Start() override { Show(); }

private:
    void Show();
};
