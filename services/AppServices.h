#pragma once
// Everything a screen asks of the app outside itself: scene switches, notices and the How to Play
// panel, the store page, the ads, analytics, pictures, sound and the level data. The hub (Velk_Lib)
// answers it for the whole run; a screen is handed it when its scene is built and keeps it, and a
// test hands a fake instead.
//   services.LoadScene(Setting::SCENE_HOME);   // the overlay is up until the screen's start step
//   services.ShowInterstitial();               // at a break in play; the ad pacing decides
#include <functional>
#include <string>

struct DataScriptTable;
class SpriteManager;
enum class TypeMusic : int;
enum class TypeSound : int;

class AppServices {
public:
    virtual ~AppServices() = default;

    // The loading overlay goes up with LoadScene and down with the next screen's UnloadScene.
    virtual void LoadScene(const std::string& name) = 0;
    virtual void UnloadScene() = 0;
    // The launch doors open over the run's first screen; on any later screen it does nothing.
    virtual void OpenFirstScreen() = 0;

    virtual void Notify(const std::string& text) = 0;
    // A notice is up, or closing, over the screen.
    virtual bool IsNoticeShown() const = 0;
    // The How to Play panel on a page; HideHelp slides it away, DropHelp takes it out of sight at once.
    virtual void ShowHelp(int page) = 0;
    virtual void HideHelp() = 0;
    virtual void DropHelp() = 0;
    // The panel is up, or closing, over the screen.
    virtual bool IsHelpShown() const = 0;
    // The store page of the game.
    virtual void Rate() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // At a break in play (restart, next level, back to level select, exit).
    virtual void ShowInterstitial() = 0;
    // An interstitial or rewarded video covers the screen: board input and the back key wait.
    virtual bool IsShowingFullScreenAd() const = 0;
    virtual bool IsRewardVideoLoaded() const = 0;
    // A loaded rewarded video: reward runs when it was watched to its end, close when it closes.
    virtual void ShowRewardVideo(std::function<void()> reward, std::function<void()> close) = 0;
    // A run with ads: the video offers are made only then.
    virtual bool HasAds() const = 0;
    // The quest period, timed by the ad controller from its stored start: over (an unreadable start
    // counts as over), and the seconds left of it; false and -1 in a run without ads.
    virtual bool CheckTimeQuest() = 0;
    virtual float GetStringTimeQuest() = 0;

    // "StartLevel" and "Complete" with the level as the player counts it (index + 1).
    virtual void LogLevelStart(int levelNumber) = 0;
    virtual void LogLevelWin(int levelNumber) = 0;
    // Any other analytics event, by name; nothing in a run without analytics.
    virtual void LogEventGame(const std::string& name) = 0;

    virtual const SpriteManager& Pictures() const = 0;
    virtual void PlaySound(TypeSound sound) = 0;
    virtual void PlayMusic(TypeMusic music) = 0;
    // The player's switches: effects, and music, heard or muted.
    virtual void SetSoundOn(bool on) = 0;
    virtual void SetMusicOn(bool on) = 0;
    virtual const DataScriptTable& Levels() const = 0;
    // The help text of a level index, or nullptr.
    virtual const std::string* FindHelp(int numberLevel) const = 0;
    // A pack's display name, as the home screen shows it.
    virtual std::string NamePack(int pack) const = 0;
};
