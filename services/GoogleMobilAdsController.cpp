/*
 * Loads, shows and reloads three kinds of ad through one AdNetwork. Init has to come first:
 * without a network the request methods only log and stop. Each request hooks the handlers to its
 * ad before loading it, and the handlers keep the isLoaded flags that the request methods test, so
 * an ad already loaded is not asked for again. A close event clears its flag and leads to the next
 * request, which keeps an ad in stock.
 */
#include "services/GoogleMobilAdsController.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "settings/Setting.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/AdRequestBuilder.h"
#include "services/AdRewardedVideo.h"

namespace {

constexpr const char* kNotRunning = "the ad network is not running";

}  // namespace

template <class Fn>
std::function<void()> GoogleMobilAdsController::Bind(Fn fn) {
    // The lambda holds a bare this, so the token is tested before this is touched. alive is the
    // last member declared and therefore the first destroyed, which expires the token before the
    // other members go.
    return [this, token = std::weak_ptr<int>(alive), fn] {
        if (!token.expired()) (this->*fn)();
    };
}

template <class Fn>
std::function<void(std::string)> GoogleMobilAdsController::BindMessage(Fn fn) {
    return [this, token = std::weak_ptr<int>(alive), fn](const std::string& message) {
        if (!token.expired()) (this->*fn)(message);
    };
}

GoogleMobilAdsController::GoogleMobilAdsController(engine::App& a, const GameConfig& config, uint64_t seed)
    : ID_Admob(config.adAppId),
      Android_Banner_Ads(config.bannerUnitId),
      Android_Interstitial_Ads(config.interstitialUnitId),
      Android_RewardVideo(config.rewardedUnitId),
      timeFullScene(config.timeFullScene),
      app(a),
      testDeviceId(config.testDeviceId),
      networkSettings(AdNetwork::Settings::FromConfig(config, seed)) {}

// The banner and interstitial go with the controller; the rewarded video is the network's.
GoogleMobilAdsController::~GoogleMobilAdsController() = default;

void GoogleMobilAdsController::Init() {
    std::string error;
    // A failed start leaves network null and is not fatal: later requests log kNotRunning and
    // IsShowingFullScreenAd answers false.
    network = AdNetwork::Initialize(app, ID_Admob, networkSettings, error);
    if (!network) engine::Log::Warning("Init " + error);
}

engine::Routine GoogleMobilAdsController::RequestAds() {
    // Request and hide run in the same step, before the first wait. The waits then space the three
    // loads one second apart.
    RequestBanner();
    HideBanner();
    co_await engine::Wait(1.0f);
    RequestInterstitial();
    co_await engine::Wait(1.0f);
    RequestRewardVideo();
}

AdRequest GoogleMobilAdsController::CreateAdRequest() {
    // The same request serves all three ad kinds. Only the test device id comes from the
    // configuration; the other values are fixed and none is read from the player.
    return AdRequestBuilder()
        .AddTestDevice(AdRequest::TestDeviceSimulator)
        .AddTestDevice(testDeviceId)
        .AddKeyword("game")
        .SetGender(AdGender::Male)
        .SetBirthday(engine::DateTime::FromFields(1985, 1, 1))
        .TagForChildDirectedTreatment(false)
        .AddExtra("max_ad_content_rating", "G")
        .Build();
}

void GoogleMobilAdsController::RequestBanner() {
    // The flag is raised by HandleAdLoaded, not here, so a call made while a load is still pending
    // goes on and replaces that banner.
    if (isLoadedBanner) return;
    // Starts as the no-network message and is overwritten by LoadAd's answer, so one check at the
    // end covers both cases; an empty text means nothing to log.
    std::string error = kNotRunning;
    if (AdNetwork* net = Network()) {
        // The banner it replaces is released and leaves the screen.
        bannerView = net->CreateBanner(Android_Banner_Ads);
        // Listeners go on before LoadAd, so no event of this load can be missed. The banner is new
        // on each request, so they are attached each time.
        bannerView->OnAdLoaded.AddListener(Bind(&GoogleMobilAdsController::HandleAdLoaded));
        bannerView->OnAdFailedToLoad.AddListener(BindMessage(&GoogleMobilAdsController::HandleAdFailedToLoad));
        bannerView->OnAdOpening.AddListener(Bind(&GoogleMobilAdsController::HandleAdOpened));
        bannerView->OnAdClosed.AddListener(Bind(&GoogleMobilAdsController::HandleAdClosed));
        bannerView->OnAdLeavingApplication.AddListener(Bind(&GoogleMobilAdsController::HandleAdLeftApplication));
        error = bannerView->LoadAd(CreateAdRequest());
    }
    if (!error.empty()) engine::Log::Info("RequestBanner " + error);
}

void GoogleMobilAdsController::RequestInterstitial() {
    if (isLoadedInterstitial) return;
    std::string error = kNotRunning;
    if (AdNetwork* net = Network()) {
        interstitial = net->CreateInterstitial(Android_Interstitial_Ads);
        interstitial->OnAdLoaded.AddListener(Bind(&GoogleMobilAdsController::HandleInterstitialLoaded));
        interstitial->OnAdFailedToLoad.AddListener(
            BindMessage(&GoogleMobilAdsController::HandleInterstitialFailedToLoad));
        interstitial->OnAdOpening.AddListener(Bind(&GoogleMobilAdsController::HandleInterstitialOpened));
        interstitial->OnAdClosed.AddListener(Bind(&GoogleMobilAdsController::HandleInterstitialClosed));
        error = interstitial->LoadAd(CreateAdRequest());
    }
    if (!error.empty()) engine::Log::Info("RequestInterstitial " + error);
}

void GoogleMobilAdsController::RequestRewardVideo() {
    if (isLoadedRewardVideo) return;
    AdNetwork* net = Network();
    if (!net) {
        engine::Log::Info(std::string("RequestRewardVideo ") + kNotRunning);
        return;
    }
    // Unlike the other two ads this object is shared and kept by the network, so asking again
    // returns it with its listeners still attached.
    rewardBasedVideo = net->RewardBasedVideo();
    // The object lives for the whole run: attached twice, every event would reach a handler twice.
    if (!rewardHandlersAttached) {
        rewardHandlersAttached = true;
        AdRewardedVideo& v = *rewardBasedVideo;
        v.OnAdLoaded.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoLoaded));
        v.OnAdFailedToLoad.AddListener(BindMessage(&GoogleMobilAdsController::HandleRewardBasedVideoFailedToLoad));
        v.OnAdOpening.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoOpened));
        v.OnAdStarted.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoStarted));
        v.OnAdRewarded.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoRewarded));
        v.OnAdClosed.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoClosed));
        v.OnAdLeavingApplication.AddListener(Bind(&GoogleMobilAdsController::HandleRewardBasedVideoLeftApplication));
    }
    // The unit id is passed with the load, because the shared object was not created for a
    // particular unit.
    std::string error = rewardBasedVideo->LoadAd(CreateAdRequest(), Android_RewardVideo);
    if (!error.empty()) engine::Log::Info("RequestRewardVideo " + error);
}

// --- banner

void GoogleMobilAdsController::ShowBanner() {
    if (isLoadedBanner && bannerView)
        bannerView->Show();
    else
        RequestBanner();
}

void GoogleMobilAdsController::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void GoogleMobilAdsController::DestroyBanner() {
    if (!bannerView) return;
    // The pointer stays set after this; the next RequestBanner puts a new banner in its place.
    bannerView->Destroy();
    // A destroyed banner cannot show again: the next ShowBanner asks for a new one.
    isLoadedBanner = false;
}

// --- interstitial

void GoogleMobilAdsController::ShowIntertital() {
    // Shows at once, without the level and time rules that ShowInterstitialAd applies. With
    // nothing loaded the call becomes a request.
    if (interstitial && interstitial->IsLoaded())
        interstitial->Show();
    else
        ReQuestFullScene();
}

void GoogleMobilAdsController::ReQuestFullScene() {
    // The ad object is asked here, and RequestInterstitial then tests its flag, which stays set
    // until a close or DestroyInterstitialAd clears it. A new ad is requested only when both say
    // that none is loaded.
    if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
}

void GoogleMobilAdsController::DestroyInterstitialAd() {
    if (!interstitial) return;
    interstitial->Destroy();
    // Without this the guard in RequestInterstitial would return early and no replacement would be
    // requested.
    isLoadedInterstitial = false;
}

// --- rewarded video

bool GoogleMobilAdsController::IsRewardVideoLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void GoogleMobilAdsController::ShowRewardVideo() {
    if (IsRewardVideoLoaded()) rewardBasedVideo->Show();
}

void GoogleMobilAdsController::ShowRewardVideo(std::function<void()> Call_RewardVideo,
                                               std::function<void()> CallCloseVideo) {
    // With no video loaded neither action is stored or called, so a caller must not count on
    // hearing back.
    if (!IsRewardVideoLoaded()) return;
    // Stored before Show, so that the events of this video find their actions already in place.
    CallBack_RewardVideo = std::move(Call_RewardVideo);
    CallBack_CloseVideo = std::move(CallCloseVideo);
    // Refused (another ad covers the screen): these actions must not wait for a later video.
    if (!rewardBasedVideo->Show()) {
        CallBack_RewardVideo = nullptr;
        CallBack_CloseVideo = nullptr;
    }
}

bool GoogleMobilAdsController::IsShowingFullScreenAd() const {
    // Alive is tested first because network is null before Init or after a failed start.
    return network.Alive() && network->IsShowingFullScreen();
}

// --- event handlers

void GoogleMobilAdsController::HandleAdLoaded() { isLoadedBanner = true; }

// Nothing is retried here: the flag stays clear, so the next ShowBanner makes a new request.
void GoogleMobilAdsController::HandleAdFailedToLoad(const std::string&) {}

void GoogleMobilAdsController::HandleAdOpened() { engine::Log::Info("HandleAdOpened event received"); }

void GoogleMobilAdsController::HandleAdClosed() {
    // Cleared before RequestBanner, whose guard would otherwise return at once. Offline, no
    // request is made here and the next ShowBanner makes it.
    isLoadedBanner = false;
    if (IsInternetConnection()) RequestBanner();
}

void GoogleMobilAdsController::HandleAdLeftApplication() {
    engine::Log::Info("HandleAdLeftApplication event received");
}

void GoogleMobilAdsController::HandleInterstitialLoaded() { isLoadedInterstitial = true; }

void GoogleMobilAdsController::HandleInterstitialFailedToLoad(const std::string&) {}

void GoogleMobilAdsController::HandleInterstitialOpened() {
    engine::Log::Info("HandleInterstitialOpened event received");
}

void GoogleMobilAdsController::HandleInterstitialClosed() {
    // The time stored below is what CheckTimeShowFullScene counts from. With timeFullScene at 60
    // and a close at 12:00:00, 59.9 seconds later counts as 59 and is refused; from 12:01:00 on an
    // interstitial may show.
    isLoadedInterstitial = false;
    if (IsInternetConnection()) RequestInterstitial();
    // Not flushed here: it reaches the disk with the store's next flush.
    Setting::Store().SetString(Setting::TIME_SHOW_ADS, app.GetClock().Now().Format());
}

void GoogleMobilAdsController::HandleRewardBasedVideoLoaded() { isLoadedRewardVideo = true; }

void GoogleMobilAdsController::HandleRewardBasedVideoFailedToLoad(const std::string&) {}

void GoogleMobilAdsController::HandleRewardBasedVideoOpened() {}

void GoogleMobilAdsController::HandleRewardBasedVideoStarted() {}

// The stored action is left in place, as HandleRewardBasedVideoClosed clears it. With none stored
// the event pays nothing.
void GoogleMobilAdsController::HandleRewardBasedVideoRewarded() {
    // Copied: the action may ask for another video.
    if (std::function<void()> reward = CallBack_RewardVideo) reward();
}

void GoogleMobilAdsController::HandleRewardBasedVideoClosed() {
    isLoadedRewardVideo = false;
    // Both members are emptied before the action runs, so actions that it stores for another video
    // are not wiped afterwards. The explicit nullptr is needed because a moved-from std::function
    // has no guaranteed state.
    std::function<void()> close = std::move(CallBack_CloseVideo);
    CallBack_RewardVideo = nullptr;
    CallBack_CloseVideo = nullptr;
    if (close) close();
    // Comes after the close action, and gets past the guard because the flag was cleared at the
    // top.
    RequestRewardVideo();
}

void GoogleMobilAdsController::HandleRewardBasedVideoLeftApplication() {}

bool GoogleMobilAdsController::IsInternetConnection() { return app.GetPlatform().IsInternetReachable(); }
