#include <filesystem>

#include "engine/App.h"
#include "play/InterstitialAds.h"
#include "play/PlayConnections.h"
#include "play/PlayServices.h"
#include "settings/GameConfig.h"
#include "progress/HomeController.h"
#include "services/FB_Event.h"
#include "services/GoogleMobilAdsController.h"
#include "shell/Velk_Lib.h"

namespace {

// The game-play screen's breaks in play, answered by the ad controller's paced interstitial.
class PacedInterstitials : public InterstitialAds {
public:
    explicit PacedInterstitials(GoogleMobilAdsController& ads) : ads(ads) {}
    void ShowInterstitialAd() override { ads.ShowInterstitialAd(); }

private:
    GoogleMobilAdsController& ads;
};

}  // namespace

// Made and destroyed beside its connections: it holds the paced interstitials they make, whose
// interface belongs to the game-play screen.
Velk_Lib::Velk_Lib() { SetName("Velk_Lib"); }

Velk_Lib::~Velk_Lib() {
    if (velk_Lib == this) velk_Lib = nullptr;
}

void Velk_Lib::ConnectServices(engine::App& app, const GameConfig& config, const std::string& saveDir,
                               uint64_t seed) {
    googleMobileAdsController = std::make_unique<GoogleMobilAdsController>(app, config, this, seed);
    const auto eventLog = std::filesystem::path(saveDir) / AnalyticsSink::FileName;
    fbEvent = std::make_unique<FB_Event>(AnalyticsSink(eventLog, [&app] { return app.GetClock().Now(); }));
    GoogleMobilAdsController* ads = googleMobileAdsController.get();
    pacedInterstitials = std::make_unique<PacedInterstitials>(*ads);
    interstitialAds = pacedInterstitials.get();
    services.initAds = [ads] { ads->Init(); };
    services.requestAds = [ads] { return ads->RequestAds(); };
    services.showBanner = [ads] { ads->ShowBanner(); };
    services.hideBanner = [ads] { ads->HideBanner(); };
    FB_Event* events = fbEvent.get();
    services.logEventGame = [events](const std::string& name) { events->LogEventGame(name); };
    PlayConnections::Connect();
    // The game-play screen names its pack as the home screen does.
    PlayServices::Get().namePack = [](int pack) { return HomeController::NamePack(static_cast<Pack>(pack)); };
    // A hub made into a live scene (the game-play screen opened directly) woke before it had the
    // controller; the network's set-up is idempotent.
    if (IsLive()) services.InitAds();
}

bool Velk_Lib::IsShowingFullScreenAd() {
    return velk_Lib && velk_Lib->googleMobileAdsController && velk_Lib->googleMobileAdsController->IsShowingFullScreenAd();
}
