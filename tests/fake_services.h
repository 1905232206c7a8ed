/*
 * Answers the app's service calls in tests from up to three places. A std::function hook set by
 * the test wins; without one the call is passed to the hub, and without a hub it ends as a no-op,
 * false, null or an empty value. The private helpers Call and Ask hold that order for most hooked
 * methods, while the rest spell it out. Ads and Events have no hook and put the hub before the
 * test's own pointers.
 */
#pragma once
// The app's services as a test hands them to a screen: each call a test sets is its own, every
// other goes to `hub` (the real hub, when the test made one), or does nothing without one; the
// ad controller and the analytics logger are `ads` and `events` when a test set those instead
// (fake_services_ads.h points the rewarded video at such an ad controller).
#include <functional>
#include <string>
#include <utility>

#include "rules/DataScriptTable.h"
#include "rules/SpriteManager.h"
#include "services/AppServices.h"

namespace servicesfake {

class FakeServices : public AppServices {
public:
    // Not owned: a hub set here has to stay alive for as long as the fake is called.
    AppServices* hub = nullptr;
    GoogleMobilAdsController* ads = nullptr;
    FB_Event* events = nullptr;  // the analytics logger, likewise

    std::function<void(const std::string&)> loadScene;
    std::function<void()> unloadScene;
    std::function<void(const std::string&)> notify;
    std::function<bool()> isNoticeShown;
    std::function<bool()> isHelpShown;
    std::function<void()> hideHelp;
    std::function<void()> rate;
    std::function<void()> showBanner;
    std::function<void()> hideBanner;
    std::function<void()> showInterstitial;
    std::function<bool()> isShowingFullScreenAd;
    std::function<bool()> isRewardVideoLoaded;
    std::function<void(std::function<void()>, std::function<void()>)> showRewardVideo;
    std::function<void(int)> logLevelStart;
    std::function<void(int)> logLevelWin;
    std::function<std::string(int)> namePack;

    void LoadScene(const std::string& name) override { Call(loadScene, &AppServices::LoadScene, name); }
    void UnloadScene() override { Call(unloadScene, &AppServices::UnloadScene); }
    void Notify(const std::string& text) override { Call(notify, &AppServices::Notify, text); }
    bool IsNoticeShown() const override { return Ask(isNoticeShown, &AppServices::IsNoticeShown); }
    void ShowHelp(int page) override {
        if (hub) hub->ShowHelp(page);
    }
    void HideHelp() override { Call(hideHelp, &AppServices::HideHelp); }
    void DropHelp() override {
        if (hub) hub->DropHelp();
    }
    bool IsHelpShown() const override { return Ask(isHelpShown, &AppServices::IsHelpShown); }
    void Rate() override { Call(rate, &AppServices::Rate); }
    void ShowBanner() override { Call(showBanner, &AppServices::ShowBanner); }
    void HideBanner() override { Call(hideBanner, &AppServices::HideBanner); }
    void ShowInterstitial() override { Call(showInterstitial, &AppServices::ShowInterstitial); }
    bool IsShowingFullScreenAd() const override { return Ask(isShowingFullScreenAd, &AppServices::IsShowingFullScreenAd); }
    bool IsRewardVideoLoaded() const override { return Ask(isRewardVideoLoaded, &AppServices::IsRewardVideoLoaded); }
    // Bypasses Call, which takes its arguments by const reference, so that both callbacks can be
    // moved on. With neither hook nor hub they are dropped unrun: the screen hears of no reward
    // and no close.
    void ShowRewardVideo(std::function<void()> reward, std::function<void()> close) override {
        if (showRewardVideo)
            showRewardVideo(std::move(reward), std::move(close));
        else if (hub)
            hub->ShowRewardVideo(std::move(reward), std::move(close));
    }
    // Once a hub is set its answer stands, even a null one; `ads` counts only without a hub.
    GoogleMobilAdsController* Ads() override { return hub ? hub->Ads() : ads; }
    void LogLevelStart(int level) override { Call(logLevelStart, &AppServices::LogLevelStart, level); }
    void LogLevelWin(int level) override { Call(logLevelWin, &AppServices::LogLevelWin, level); }
    FB_Event* Events() override { return hub ? hub->Events() : events; }
    // The result is a reference, so the fallback is a member that lives as long as the fake; a
    // temporary would dangle.
    const SpriteManager& Pictures() const override { return hub ? hub->Pictures() : pictures; }
    void PlaySound(TypeSound sound) override {
        if (hub) hub->PlaySound(sound);
    }
    void PlayMusic(TypeMusic music) override {
        if (hub) hub->PlayMusic(music);
    }
    const DataScriptTable& Levels() const override { return hub ? hub->Levels() : levels; }
    const std::string* FindHelp(int numberLevel) const override { return hub ? hub->FindHelp(numberLevel) : nullptr; }
    std::string NamePack(int pack) const override {
        if (namePack) return namePack(pack);
        return hub ? hub->NamePack(pack) : std::string();
    }

private:
    SpriteManager pictures;
    DataScriptTable levels;

    // Calling through the member pointer is still a virtual call, so the hub's own override runs.
    // A hook replaces the hub's call rather than adding to it.
    template <class Hook, class Method, class... Args>
    void Call(const Hook& hook, Method method, const Args&... args) {
        if (hook)
            hook(args...);
        else if (hub)
            (hub->*method)(args...);
    }
    // The && tests the hub before it is used, so an unset question is answered false: no notice
    // shown, no rewarded video loaded.
    bool Ask(const std::function<bool()>& hook, bool (AppServices::*method)() const) const {
        if (hook) return hook();
        return hub && (hub->*method)();
    }
};

}  // namespace servicesfake
