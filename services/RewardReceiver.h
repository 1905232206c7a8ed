#pragma once
// The part of the game-play screen that the video offers pay into. UpdateCoin and UpdateHint add to
// the stored counters and refresh the display; UpdateHintReward adds one hint. The screen that
// places an offer must outlive it (an offer is a node of that screen).
#include <string>

class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;
    virtual void UpdateCoin(int value) = 0;
    virtual void UpdateHint(int value) = 0;
    virtual void UpdateHintReward() = 0;
    // A line for the player in the screen's notice (a video closed before its end pays nothing).
    virtual void Notify(const std::string&) {}
};
