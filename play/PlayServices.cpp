#include "play/PlayServices.h"

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "progress/Setting.h"

PlayServices& PlayServices::Get() {
    static PlayServices services;
    return services;
}

void PlayServices::Reset() { Get() = PlayServices{}; }

void PlayServices::LoadScene(engine::App& app, const std::string& name) const {
    if (loadScene)
        loadScene(name);
    else
        app.LoadSceneAsync(name);
}

void PlayServices::UnloadScene() const {
    if (unloadScene) unloadScene();
}

void PlayServices::Notify(const std::string& text) const {
    if (notify)
        notify(text);
    else
        engine::Log::Info("Notice: " + text);
}

void PlayServices::Rate() const {
    if (rate)
        rate();
    else
        Setting::SetInPrefab(Setting::KEY_RATE_APP, 1);
}

void PlayServices::ShowBanner() const {
    if (showBanner) showBanner();
}

void PlayServices::RequestInterstitial() const {
    if (requestInterstitial)
        requestInterstitial();
    else
        engine::Log::Info("Ads: interstitial asked for");
}

bool PlayServices::IsRewardVideoLoaded() const { return isRewardVideoLoaded && isRewardVideoLoaded(); }

void PlayServices::LogLevelStart(int levelNumber) const {
    if (logLevelStart)
        logLevelStart(std::to_string(levelNumber));
    else
        engine::Log::Info("Event StartLevel " + std::to_string(levelNumber));
}

void PlayServices::LogLevelWin(int levelNumber) const {
    if (logLevelWin)
        logLevelWin(std::to_string(levelNumber));
    else
        engine::Log::Info("Event Complete " + std::to_string(levelNumber));
}

void PlayServices::CompleteCell(Cell& cell, float delay) const {
    if (completeCell) completeCell(cell, delay);
}

std::string PlayServices::NamePack(int pack) const {
    return namePack ? namePack(pack) : "Pack " + std::to_string(pack + 1);
}

engine::Node* PlayServices::MakeVideoOffer(engine::Node& parent) const {
    if (makeVideoOffer) return makeVideoOffer(parent);
    auto* offer = parent.CreateChild<engine::Image>("objWatchVideoReward", "reward_video");
    offer->sizeDelta = {120, 120};
    return offer;
}
