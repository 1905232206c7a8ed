#include "play/PlayServices.h"

#include "board/Cell.h"
#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "play/AddCoinButton.h"
#include "play/InterstitialAds.h"
#include "settings/Setting.h"
#include "shell/NotifyPopup.h"
#include "shell/Velk_Lib.h"

namespace {

// The hub's own scene loading (with its overlay) and store page once it has them; until then the
// engine's switch and the stored flag alone.
template <class Hub>
bool HubLoadScene(Hub* hub, const std::string& name) {
    if constexpr (requires { hub->LoadScene(name); }) {
        if (hub) {
            hub->LoadScene(name);
            return true;
        }
    }
    return false;
}

template <class Hub>
void HubUnloadScene(Hub* hub) {
    if constexpr (requires { hub->UnloadScene(); }) {
        if (hub) hub->UnloadScene();
    }
}

template <class Hub>
bool HubRate(Hub* hub) {
    if constexpr (requires { hub->Rate(); }) {
        if (hub) {
            hub->Rate();
            return true;
        }
    }
    return false;
}

template <class Hub>
void HubShowBanner(Hub* hub) {
    if constexpr (requires { hub->services.ShowBanner(); }) {
        if (hub) hub->services.ShowBanner();
    }
}

}  // namespace

PlayServices& PlayServices::Get() {
    static PlayServices services;
    return services;
}

void PlayServices::Reset() { Get() = PlayServices{}; }

void PlayServices::LoadScene(engine::App& app, const std::string& name) const {
    if (loadScene)
        loadScene(name);
    else if (!HubLoadScene(Velk_Lib::velk_Lib, name))
        app.LoadSceneAsync(name);
}

void PlayServices::UnloadScene() const {
    if (unloadScene)
        unloadScene();
    else
        HubUnloadScene(Velk_Lib::velk_Lib);
}

void PlayServices::Notify(const std::string& text) const {
    if (notify)
        notify(text);
    else if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->notify)
        Velk_Lib::velk_Lib->notify->ShowNotify(text);
    else
        engine::Log::Info("Notice: " + text);
}

void PlayServices::Rate() const {
    if (rate)
        rate();
    else if (!HubRate(Velk_Lib::velk_Lib))
        Setting::SetInPrefab(Setting::KEY_RATE_APP, 1);
}

void PlayServices::ShowBanner() const {
    if (showBanner)
        showBanner();
    else
        HubShowBanner(Velk_Lib::velk_Lib);
}

void PlayServices::RequestInterstitial() const {
    if (requestInterstitial)
        requestInterstitial();
    else if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->interstitialAds)
        Velk_Lib::velk_Lib->interstitialAds->ShowInterstitialAd();
    else
        engine::Log::Info("Ads: interstitial asked for");
}

bool PlayServices::IsRewardVideoLoaded() const { return isRewardVideoLoaded && isRewardVideoLoaded(); }

bool PlayServices::IsShowingFullScreenAd() const {
    return isShowingFullScreenAd ? isShowingFullScreenAd() : Velk_Lib::IsShowingFullScreenAd();
}

bool PlayServices::IsNoticeShown() const {
    if (isNoticeShown) return isNoticeShown();
    const Velk_Lib* hub = Velk_Lib::velk_Lib;
    return hub && hub->notify && hub->notify->isShow;
}

bool PlayServices::IsHelpShown() const {
    if (isHelpShown) return isHelpShown();
    const Velk_Lib* hub = Velk_Lib::velk_Lib;
    return hub && hub->objTutorial && hub->objTutorial->ActiveSelf();
}

void PlayServices::HideHelp() const {
    if (hideHelp)
        hideHelp();
    else if (Velk_Lib::velk_Lib)
        Velk_Lib::velk_Lib->HideTutorial();
}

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
    if (completeCell)
        completeCell(cell, delay);
    else
        cell.Complete(delay);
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

engine::Node* PlayServices::MakeVideoItem(engine::Node& parent) const {
    return makeVideoItem ? makeVideoItem(parent) : nullptr;
}

engine::Node* PlayServices::MakeCoinButton(engine::Node& parent) const {
    if (engine::Node* made = makeCoinButton ? makeCoinButton(parent) : nullptr) return made;
    return parent.CreateChild<AddCoinButton>("BtnAddCoin");
}
