#include <filesystem>

#include "engine/App.h"
#include "settings/GameConfig.h"
#include "progress/HomeController.h"
#include "services/FB_Event.h"
#include "services/GoogleMobilAdsController.h"
#include "shell/Velk_Lib.h"

void Velk_Lib::ConnectServices(engine::App& app, const GameConfig& config, const std::string& saveDir,
                               uint64_t seed, std::function<bool(const std::string& line)> eventLines) {
    googleMobileAdsController = std::make_unique<GoogleMobilAdsController>(app, config, seed);
    auto now = [&app] { return app.GetClock().Now(); };
    fbEvent = std::make_unique<FB_Event>(
        eventLines ? AnalyticsSink(std::move(eventLines), now)
                   : AnalyticsSink(std::filesystem::path(saveDir) / AnalyticsSink::FileName, now));
    // The game-play screen names its pack as the home screen does.
    namePack = [](int pack) { return HomeController::NamePack(static_cast<Pack>(pack)); };
    // A hub made into a live scene (the game-play screen opened directly) woke before it had the
    // controller; the network's set-up is idempotent.
    if (IsLive()) googleMobileAdsController->Init();
}
