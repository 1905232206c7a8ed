#pragma once
// The ad controller held by the app hub: a banner at the top of the level-select and game-play
// screens, interstitials between levels under the pacing rule, rewarded videos with the reward and
// close actions of whoever asked for them, and the quest period's clock arithmetic.
//
// It drives our house-ad network (AdNetwork); ad events arrive in the frame loop, on the main
// thread. Failures of the network are caught here: logged or ignored, leaving a "loaded" flag clear.
//
//   ads = std::make_unique<GoogleMobilAdsController>(app, config, seed);
//   ads->Init();                               // at hub creation
//   hub->StartRoutine(ads->RequestAds());      // at the hub's start-time step
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "services/AdNetwork.h"
#include "services/AdRequest.h"
#include "settings/GameConfig.h"

namespace engine {
class App;
}
class AdBanner;
class AdInterstitial;
class AdRewardedVideo;

class GoogleMobilAdsController {
public:
    // seed drives the network's load failures.
    GoogleMobilAdsController(engine::App& app, const GameConfig& config, uint64_t seed = 1);
    ~GoogleMobilAdsController();
    GoogleMobilAdsController(const GoogleMobilAdsController&) = delete;
    GoogleMobilAdsController& operator=(const GoogleMobilAdsController&) = delete;

    std::string ID_Admob;
    std::string Android_Banner_Ads;
    std::string Android_Interstitial_Ads;
    std::string Android_RewardVideo;
    std::shared_ptr<AdBanner> bannerView;
    std::shared_ptr<AdInterstitial> interstitial;
    std::shared_ptr<AdRewardedVideo> rewardBasedVideo;
    bool isLoadedBanner = false;
    bool isLoadedInterstitial = false;
    bool isLoadedRewardVideo = false;
    // The fewest seconds from one interstitial's close to the next one, from the configuration.
    float timeFullScene = 60.0f;

    void Init();
    // Host it on a node that lives as long as the controller (the hub).
    engine::Routine RequestAds();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardVideo();

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void ShowInterstitialAd();
    void ShowIntertital();
    void ReQuestFullScene();
    void DestroyInterstitialAd();

    void ShowRewardVideo();
    void ShowRewardVideo(std::function<void()> Call_RewardVideo, std::function<void()> CallCloseVideo);
    // What the offers ask the rewarded-video object: false before the first request made it.
    bool IsRewardVideoLoaded() const;

    bool CheckTimeShowFullScene();
    bool CheckTimeQuest();
    float GetStringTimeQuest();

    AdRequest CreateAdRequest();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // The network this controller drives (nullptr before Init).
    AdNetwork* Network() const { return network.Get(); }
    // True while an interstitial or rewarded video covers the screen (see AdNetwork).
    bool IsShowingFullScreenAd() const;

private:
    std::function<void()> CallBack_RewardVideo;
    std::function<void()> CallBack_CloseVideo;

    engine::App& app;
    std::string testDeviceId;
    AdNetwork::Settings networkSettings;
    engine::Ref<AdNetwork> network;
    bool rewardHandlersAttached = false;
    // Handlers hold this token weakly, so events after the controller is gone reach nobody.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    bool IsInternetConnection();
    // From the date-time stored under key to now; nullopt when it holds none.
    std::optional<engine::TimeSpan> TimeSince(const std::string& key);
    template <class Fn>
    std::function<void()> Bind(Fn fn);
    template <class Fn>
    std::function<void(std::string)> BindMessage(Fn fn);
};
