#pragma once
// The app-wide hub: made in the start-up scene, kept across scenes, set as velk_Lib when it wakes.
// It holds the level list, the help texts and the picture table, the notice popup, the loading
// overlay and the tutorial panel, the ad controller and the analytics logger; it does the first-run
// set-up and picks the first screen. It answers the screens' AppServices, which the start-up hands
// each screen as its scene is built.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "rules/DataHelpGame.h"
#include "rules/DataScriptTable.h"
#include "rules/Level.h"
#include "rules/Result.h"
#include "rules/SpriteManager.h"
#include "engine/Node.h"
#include "engine/RectNode.h"
#include "services/AppServices.h"

class FB_Event;
class GoogleMobilAdsController;

class HowToPlay;
class NotifyPopup;
struct GameConfig;

class Velk_Lib : public engine::Node, public AppServices {
public:
    static Velk_Lib* velk_Lib;

    std::unique_ptr<GoogleMobilAdsController> googleMobileAdsController;
    std::unique_ptr<FB_Event> fbEvent;
    DataHelpGame dataHelpGame;
    DataScriptTable dataLevel;
    SpriteManager spriteManager;
    NotifyPopup* notify = nullptr;
    engine::Node* objLoading = nullptr;
    engine::RectNode* rtTutorial = nullptr;
    engine::Node* objTutorial = nullptr;
    HowToPlay* howToPlay = nullptr;  // the tutorial panel's pages, one per kind
    std::string packageName;
    std::string nameDeveloper;
    std::string storeAppBase;        // the store's app page, followed by packageName
    std::string storeDeveloperBase;  // the developer page, followed by nameDeveloper
    int coin = 25;
    bool loadFirst = true;
    std::map<int, std::string> dataHelp;  // level index -> help text
    engine::Vec2 start{1, 1};
    engine::Vec2 end{1.15f, 1.15f};
    bool isShowTutorial = false;
    // Set by the start-up scene: the start step then does the launch (first run, first screen, ads,
    // "StartGame"). A hub made by other means (tools, tests) only serves its data.
    bool launchOnStart = false;
    // Set by the command line (--level): the first screen, which the program has loaded already.
    std::optional<std::string> openScene;
    // The screen the start step chose; empty before it ran.
    std::string firstScene;
    // A pack's display name, as the home screen names it; "Pack N" until the start-up connects it.
    std::function<std::string(int)> namePack;

    Velk_Lib();
    ~Velk_Lib() override;

    // Store pages and starting coins from the game's settings.
    void Configure(const GameConfig& config);
    // Reads the level list and the help texts from resourcesDir. A missing or bad file leaves that
    // part empty and is named in the returned error.
    Status LoadData(const std::string& resourcesDir);
    void SetHelp(const DataHelpGame& help);
    // Plays `record` as level index `numberLevel` (an author's file), growing the list if need be.
    void SetLevel(int numberLevel, Level record);

    // Makes the ad controller and the analytics logger (events.jsonl in saveDir, or eventLines when
    // given). Called once by the start-up scene, before the hub wakes.
    void ConnectServices(engine::App& app, const GameConfig& config, const std::string& saveDir, uint64_t seed,
                         std::function<bool(const std::string& line)> eventLines = {});

    void NewApp();
    bool IsInternetConnection();
    void ScaleButton(engine::Node* obj);
    void ShowTutorial(int page = 0);
    void HideTutorial();
    // Out of sight at once, ready above the screen: the panel belongs to the screen that opened it
    // and must not stay over the next one.
    void DropTutorial();
    bool LoadScenePending() const { return loadScene; }
    // Stores the first-run values on a fresh save; false on a later run (nothing stored then).
    bool FirstRun();

    // The screens' services (AppServices.h).
    void LoadScene(const std::string& nameScene) override;
    void UnloadScene() override;
    void OpenFirstScreen() override;
    void Notify(const std::string& text) override;
    bool IsNoticeShown() const override;
    void ShowHelp(int page) override { ShowTutorial(page); }
    void HideHelp() override { HideTutorial(); }
    void DropHelp() override { DropTutorial(); }
    bool IsHelpShown() const override;
    void Rate() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    bool IsShowingFullScreenAd() const override;
    bool IsRewardVideoLoaded() const override;
    void ShowRewardVideo(std::function<void()> reward, std::function<void()> close) override;
    bool HasAds() const override { return googleMobileAdsController != nullptr; }
    // The hub's own ad controller, for the start-up and tests; the screens ask the calls above.
    GoogleMobilAdsController* Ads() { return googleMobileAdsController.get(); }
    bool CheckTimeQuest() override;
    float GetStringTimeQuest() override;
    void LogLevelStart(int levelNumber) override;
    void LogLevelWin(int levelNumber) override;
    void LogEventGame(const std::string& name) override;
    const SpriteManager& Pictures() const override { return spriteManager; }
    void PlaySound(TypeSound sound) override;
    void PlayMusic(TypeMusic music) override;
    void SetSoundOn(bool on) override;
    void SetMusicOn(bool on) override;
    const DataScriptTable& Levels() const override { return dataLevel; }
    const std::string* FindHelp(int numberLevel) const override;
    std::string NamePack(int pack) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float timeScale = 0.125f;
    bool loadScene = false;

    void SetDataHelp();
    engine::Routine Scale(engine::Ref<engine::Node> obj);
};
