#pragma once
// What the ad controller reads from the app hub: the interstitial spacing and whether the internet
// is reachable. The hub implements it; without one the controller uses the configuration's spacing
// and the platform's reachability.
class AdControllerHost {
public:
    virtual ~AdControllerHost() = default;
    virtual float TimeFullScene() const = 0;
    virtual bool IsInternetConnection() = 0;
};
