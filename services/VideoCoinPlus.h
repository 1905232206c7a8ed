#pragma once
// The "+" of the game-play screen's coin counter: a video for 10 coins when one is loaded, else a
// notice pointing to the quest board, where coins are earned.
#include <string>

#include "services/VideoOffer.h"

class VideoCoinPlus : public VideoOffer {
public:
    inline static const std::string kNoVideo = "No video is ready: earn coins on the quest board.";

    // A transparent button the size of a fingertip, laid on the counter's painted "+".
    VideoCoinPlus();

    void OnClick() override;
    void Reward() override;
    void CloseVideo() override {}
};
