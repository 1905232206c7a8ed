#pragma once
// The one thing the game-play screen asks of the ad controller: an interstitial at a break in play
// (restart, next level, back to level select, exit), shown only when the controller's pacing allows.
class InterstitialAds {
public:
    virtual ~InterstitialAds() = default;
    virtual void ShowInterstitialAd() = 0;
};
