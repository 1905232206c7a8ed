#pragma once
// A house-ad banner: a strip across the top of the screen, shown once it has loaded unless it has
// been hidden. Pressing it opens the advertised game: opening, leaving-application and closed
// events follow, as when the player comes back to the game.
#include "engine/Button.h"
#include "services/AdUnit.h"

class AdBanner : public AdUnit {
public:
    AdBanner(AdNetwork& network, std::string unitId) : AdUnit(network, std::move(unitId)) {}
    ~AdBanner() override;

    std::string LoadAd(const AdRequest& request) { return Load(request); }
    void Show();
    void Hide();
    void Destroy() override;

    // The strip while it is on the screen, else nullptr.
    engine::Button* ShownStrip() const;

protected:
    void Loaded() override;

private:
    bool hidden = false;
    engine::Ref<engine::Button> strip;

    void Press();
};
