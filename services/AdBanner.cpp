/*
 * Shows a banner as a button strip: loading opens it through the network, Show and Hide toggle it,
 * and a press posts the ad events.
 */
#include "services/AdBanner.h"

#include "services/AdNetwork.h"

AdBanner::~AdBanner() {
    if (strip.Alive()) strip->Destroy();
}

void AdBanner::Show() {
    // Kept even while there is no strip, so Loaded can apply the latest choice.
    hidden = false;
    if (strip.Alive()) strip->SetActive(true);
}

void AdBanner::Hide() {
    hidden = true;
    if (strip.Alive()) strip->SetActive(false);
}

void AdBanner::Destroy() {
    AdUnit::Destroy();
    if (strip.Alive()) strip->Destroy();
    strip.Reset();
}

engine::Button* AdBanner::ShownStrip() const {
    return strip.Alive() && strip->ActiveInHierarchy() ? strip.Get() : nullptr;
}

void AdBanner::Loaded() {
    AdNetwork* net = Network();
    if (!net) return;
    engine::Button* made = net->OpenBannerStrip(HouseGame());
    made->SetActive(!hidden);
    strip = made;
    // Once the ad is gone the lock fails and the press is ignored; a strong pointer here would
    // keep the ad alive through its own button.
    std::weak_ptr<AdUnit> weak = weak_from_this();
    made->onClick.AddListener([this, weak] {
        if (weak.lock()) Press();
    });
}

void AdBanner::Press() {
    Post([this] { OnAdOpening.Invoke(); });
    Post([this] { OnAdLeavingApplication.Invoke(); });
    Post([this] { OnAdClosed.Invoke(); });
}
