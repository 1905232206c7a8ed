#pragma once
// The app's services as a test hands them to a screen: each call a test sets is its own, every
// other goes to `hub` (the real hub, when the test made one), or does nothing without one
// (fake_services_ads.h points the ad calls at a real ad controller run without a hub).
#include <functional>
#include <string>
#include <utility>

#include "rules/DataScriptTable.h"
#include "rules/SpriteManager.h"
#include "services/AppServices.h"

namespace servicesfake {

class FakeServices : public AppServices {
public:
    AppServices* hub = nullptr;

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
    std::function<void(TypeSound)> playSound;
    // A run with ads and the quest period's clock (fake_services_ads.h sets them from an ad controller).
    std::function<bool()> hasAds;
    std::function<bool()> checkTimeQuest;
    std::function<float()> getStringTimeQuest;
    std::function<void(const std::string&)> logEventGame;
    std::function<void(int)> logLevelStart;
    std::function<void(int)> logLevelWin;
    std::function<std::string(int)> namePack;

    void LoadScene(const std::string& name) override { Call(loadScene, &AppServices::LoadScene, name); }
    void UnloadScene() override { Call(unloadScene, &AppServices::UnloadScene); }
    void OpenFirstScreen() override {
        if (hub) hub->OpenFirstScreen();
    }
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
    void ShowRewardVideo(std::function<void()> reward, std::function<void()> close) override {
        if (showRewardVideo)
            showRewardVideo(std::move(reward), std::move(close));
        else if (hub)
            hub->ShowRewardVideo(std::move(reward), std::move(close));
    }
    bool HasAds() const override { return Ask(hasAds, &AppServices::HasAds); }
    bool CheckTimeQuest() override {
        if (checkTimeQuest) return checkTimeQuest();
        return hub && hub->CheckTimeQuest();
    }
    float GetStringTimeQuest() override {
        if (getStringTimeQuest) return getStringTimeQuest();
        return hub ? hub->GetStringTimeQuest() : -1;
    }
    void LogLevelStart(int level) override { Call(logLevelStart, &AppServices::LogLevelStart, level); }
    void LogLevelWin(int level) override { Call(logLevelWin, &AppServices::LogLevelWin, level); }
    void LogEventGame(const std::string& name) override { Call(logEventGame, &AppServices::LogEventGame, name); }
    const SpriteManager& Pictures() const override { return hub ? hub->Pictures() : pictures; }
    void PlaySound(TypeSound sound) override { Call(playSound, &AppServices::PlaySound, sound); }
    void PlayMusic(TypeMusic music) override {
        if (hub) hub->PlayMusic(music);
    }
    void SetSoundOn(bool on) override {
        if (hub) hub->SetSoundOn(on);
    }
    void SetMusicOn(bool on) override {
        if (hub) hub->SetMusicOn(on);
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

    template <class Hook, class Method, class... Args>
    void Call(const Hook& hook, Method method, const Args&... args) {
        if (hook)
            hook(args...);
        else if (hub)
            (hub->*method)(args...);
    }
    bool Ask(const std::function<bool()>& hook, bool (AppServices::*method)() const) const {
        if (hook) return hook();
        return hub && (hub->*method)();
    }
};

}  // namespace servicesfake
