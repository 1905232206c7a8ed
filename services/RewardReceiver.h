#pragma once
// The part of the game-play screen that the video offers pay into. UpdateCoin and UpdateHint add to
// the stored counters and refresh the display; UpdateHintReward adds one hint; VideoClosedEarly
// hears of a video closed before it paid. The screen that places an offer must outlive it (an
// offer is a node of that screen).
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    virtual void UpdateCoin(int value) = 0;
    virtual void UpdateHint(int value) = 0;
    virtual void UpdateHintReward() = 0;
    virtual void VideoClosedEarly() {}
};
