#pragma once
// What the hub asks of the ad controller and the analytics logger. Each call is optional: an empty
// one does nothing, so a hub built without them (in a test) still runs, and tests see every call.
#include <functional>
#include <string>

#include "engine/Routine.h"

struct HubServices {
    std::function<void()> initAds;                  // once, when the hub is created
    std::function<engine::Routine()> requestAds;    // the staged requests, hosted by the hub
    std::function<void()> showBanner;
    std::function<void()> hideBanner;
    std::function<void(const std::string&)> logEventGame;  // "StartGame"

    void InitAds() const { if (initAds) initAds(); }
    void ShowBanner() const { if (showBanner) showBanner(); }
    void HideBanner() const { if (hideBanner) hideBanner(); }
    void LogEventGame(const std::string& name) const { if (logEventGame) logEventGame(name); }
};
