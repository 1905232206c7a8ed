#pragma once
// Points the game-play screen's outside calls (PlayServices) at the hub's ad controller and analytics
// logger, and makes its two video offers and the coin counter's "+" pay into the open screen; a
// video of theirs closed before it paid says so in a notice. Run once, when the hub has made those
// services; each call looks the hub up when it is made, so none outlives it.
class PlayConnections {
public:
    static constexpr const char* kWatchToTheEnd = "Watch the video to the end to get the reward.";

    PlayConnections() = delete;
    static void Connect();
};
