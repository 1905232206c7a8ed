#pragma once
// Points the game-play screen's outside calls (PlayServices) at the hub's ad controller and analytics
// logger, and makes its two video offers pay into the open screen. Run once, when the hub has made
// those services; each call looks the hub up when it is made, so none outlives it.
class PlayConnections {
public:
    PlayConnections() = delete;
    static void Connect();
};
