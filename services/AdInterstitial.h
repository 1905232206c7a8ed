#pragma once
// A full-screen house ad between levels, closed by its close button. Shown once per load.
#include "services/AdUnit.h"

class AdInterstitial : public AdUnit {
public:
    AdInterstitial(AdNetwork& network, std::string unitId) : AdUnit(network, std::move(unitId)) {}

    std::string LoadAd(const AdRequest& request) { return Load(request); }
    // False (and nothing shown) unless it is loaded and no other ad covers the screen.
    bool Show();
};
