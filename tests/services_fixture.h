#pragma once
// Shared set-up of the services suites: an App on the null backend with fixed 1/60 s frames, a
// store in memory, a clock that moves only when told, and the app log's lines.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "settings/Setting.h"
#include "engine/NullBackend.h"
#include "services/GoogleMobilAdsController.h"
#include "settings/GameConfig.h"

namespace servicestest {

constexpr float kFrame = 1.0f / 60.0f;
inline const engine::DateTime kLaunch = engine::DateTime::FromFields(2026, 3, 14, 9, 0, 0);

class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        Setting::SetStore(&store);
        Setting::ResetRunTime();
        auto simClock = std::make_unique<engine::SimClock>(kLaunch, false);
        clock = simClock.get();
        app.SetClock(std::move(simClock));
        logId = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        hubNode = app.KeptRoot().CreateChild<engine::Node>("Hub");
    }
    ~ServicesTest() override {
        engine::Log::RemoveListener(logId);
        Setting::SetStore(nullptr);
        Setting::ResetRunTime();
    }

    static GameConfig Config() {
        GameConfig c;
        c.adLoadDelay = 0.5f;
        c.adLoadFailureRate = 0;
        return c;
    }
    // The controller as the hub makes it: created, initialised, its request routine started.
    GoogleMobilAdsController& MakeAds(const GameConfig& config = Config(), bool requestAds = true) {
        ads = std::make_unique<GoogleMobilAdsController>(app, config, 7);
        ads->Init();
        if (requestAds) hubNode->StartRoutine(ads->RequestAds());
        return *ads;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }
    // Enough frames for the launch requests to load (2.5 s).
    void SettleLaunch() { Frames(150); }
    // Presses and releases at a screen point, one frame each.
    void Tap(engine::Vec2 screen) {
        app.GetInput().PressPointer(screen);
        Frames(1);
        app.GetInput().ReleasePointer(screen);
        Frames(1);
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }
    engine::NullPlatform& Platform() { return dynamic_cast<engine::NullPlatform&>(app.GetPlatform()); }
    void StoreTimeShowAds(engine::DateTime t) { store.SetString(Setting::TIME_SHOW_ADS, t.Format()); }

    engine::App app;
    engine::MemoryStore store;
    engine::SimClock* clock = nullptr;
    std::vector<std::string> log;
    int logId = 0;
    engine::Node* hubNode = nullptr;
    std::unique_ptr<GoogleMobilAdsController> ads;
};

}  // namespace servicestest
