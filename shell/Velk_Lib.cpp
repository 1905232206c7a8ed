/*
 * Answers the screens' service calls by passing each one to the ad controller, the analytics
 * logger, the sound controller, the notice popup or the platform. Parts that may be absent are
 * checked first, so a hub without them logs the call, returns a neutral value or does nothing.
 * Settings and data come in through Configure, LoadData and SetHelp; Awake then registers the hub,
 * and Start runs the launch, storing first-run values before it asks for a scene. The loading
 * overlay and the tutorial panel are nodes held by pointer, which the methods here switch on and
 * off.
 */
#include "shell/Velk_Lib.h"

#include <filesystem>
#include <utility>

#include "rules/HelpJson.h"
#include "rules/LevelList.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Stopwatch.h"
#include "engine/Tween.h"
#include "settings/Setting.h"
#include "settings/GameConfig.h"
#include "services/FB_Event.h"
#include "services/GoogleMobilAdsController.h"
#include "shell/HowToPlay.h"
#include "shell/Loading.h"
#include "shell/NotifyPopup.h"
#include "shell/SoundController.h"

Velk_Lib* Velk_Lib::velk_Lib = nullptr;

namespace {

// Anchored y positions of the tutorial panel. It waits at 1280, slides down to 0 to be read,
// leaves at -1280 and is then put back at 1280, so the next showing comes in from above again.
constexpr float kTutorialShown = 0;
constexpr float kTutorialBelow = -1280;
constexpr float kTutorialAbove = 1280;

}  // namespace

Velk_Lib::Velk_Lib() { SetName("Velk_Lib"); }

// Clears the pointer only when it names this hub: a duplicate going away must not unregister the
// one that stays.
Velk_Lib::~Velk_Lib() {
    if (velk_Lib == this) velk_Lib = nullptr;
}

// Must run before Start on a fresh save, since FirstRun stores the value of coin held at that
// moment.
void Velk_Lib::Configure(const GameConfig& config) {
    storeAppBase = config.storeAppBase;
    storeDeveloperBase = config.storeDeveloperBase;
    packageName = config.packageName;
    nameDeveloper = config.nameDeveloper;
    coin = config.coin;
}

void Velk_Lib::Awake() {
    // The first hub to wake is registered and outlives scene changes; a later one finds the
    // pointer taken and removes itself.
    if (!velk_Lib) {
        KeepAcrossScenes();
        velk_Lib = this;
    } else if (velk_Lib != this) {
        Destroy();
    }
    if (googleMobileAdsController) googleMobileAdsController->Init();
}

void Velk_Lib::OnDestroy() {
    if (velk_Lib == this) velk_Lib = nullptr;
}

void Velk_Lib::Start() {
    // A hub that is not the registered one stops here, so a duplicate cannot launch a second scene
    // or log StartGame again.
    if (velk_Lib != this || !launchOnStart) return;
    GetApp()->Tweens().SetReducedMotion(Setting::ReducedMotion());
    // FirstRun also writes the save, so it is called before openScene is looked at: a launch into
    // a chosen screen still gets its starting coins and hints.
    firstScene = FirstRun() ? Setting::SCENE_GAMEPLAY : Setting::SCENE_HOME;
    // Three ways to the first screen: one already loaded needs only its name recorded, the loading
    // screen's routine is given the name, and without that screen the hub loads the scene itself.
    if (openScene) {
        firstScene = *openScene;
    } else if (Loading::loading) {
        StartRoutine(Loading::loading->EffectTextLoading(firstScene));
    } else {
        GetApp()->LoadSceneAsync(firstScene);
    }
    if (googleMobileAdsController) StartRoutine(googleMobileAdsController->RequestAds());
    // The staged requests hide the banner; a screen opened from the command line (game-play) has
    // already asked for it, so ask again.
    if (openScene) ShowBanner();
    SetDataHelp();
    if (Setting::Store().GetInt(Setting::KEY_RATE_APP, 0) == 0) Setting::IS_RATE = true;
    if (fbEvent) fbEvent->LogEventGame("StartGame");
}

// "first_app" goes last: a run cut short before it repeats the whole first run instead of leaving
// a save that is marked as set up but has no coins or hints.
bool Velk_Lib::FirstRun() {
    engine::KeyValueStore& store = Setting::Store();
    if (store.GetInt(Setting::KEY_FIRST_APP, 0) != 0) return false;
    store.SetString(Setting::TIME_SHOW_ADS, GetApp()->GetClock().Now().Format());
    store.SetString(Setting::KEY_SOUND, Setting::VALUE_ON);
    store.SetString(Setting::KEY_MUSIC, Setting::VALUE_ON);
    store.SetInt(Setting::HELP_GAME, 1);
    store.SetInt(Setting::HINT, 5);
    store.SetInt(Setting::COIN_CURRENT, coin);
    store.Flush();
    store.SetInt(Setting::KEY_FIRST_APP, 1);
    store.Flush();
    return true;
}

// Levels and help are read independently, so a failure in one does not stop the other; two
// messages are joined with "; ". A help file that does not exist is passed over without an error,
// while one that exists but cannot be read is reported.
Status Velk_Lib::LoadData(const std::string& resourcesDir) {
    std::string errors;
    auto levels = LevelList::Load(resourcesDir);
    if (levels) {
        dataLevel = std::move(levels.Value().table);
        if (!levels.Value().fallbackReason.empty())
            engine::Log::Warning(levels.Value().fallbackReason + "; the levels are read from the level files");
    } else {
        errors = levels.Error();
    }
    const std::string helpPath = (std::filesystem::path(resourcesDir) / HelpJson::kPath).string();
    if (std::filesystem::exists(helpPath)) {
        auto help = HelpJson::ReadFile(helpPath);
        if (help) {
            SetHelp(help.Value());
        } else {
            errors += (errors.empty() ? "" : "; ") + help.Error();
        }
    }
    if (!errors.empty()) return Status::Fail(errors);
    return Success();
}

void Velk_Lib::SetHelp(const DataHelpGame& help) {
    dataHelpGame = help;
    SetDataHelp();
}

// Rebuilds the lookup map from dataHelpGame, which stays the source. emplace keeps the first entry
// for a level: with two texts for level 3, the second is dropped.
void Velk_Lib::SetDataHelp() {
    dataHelp.clear();
    for (const InfoHelp& info : dataHelpGame.levelHelp) dataHelp.emplace(info.level, info.textHelp);
}

void Velk_Lib::SetLevel(int numberLevel, Level record) {
    if (numberLevel < 0) return;
    // Setting index 10 in a list of 4 grows it to 11 entries; 4 to 9 are left as default levels.
    if (static_cast<int>(dataLevel.levels.size()) <= numberLevel) dataLevel.levels.resize(numberLevel + 1);
    dataLevel.levels[numberLevel] = std::move(record);
}

// The pointer leads into dataHelp, so it must not be kept across SetHelp or Start, which clear and
// refill the map. Null means the level has no text.
const std::string* Velk_Lib::FindHelp(int numberLevel) const {
    auto it = dataHelp.find(numberLevel);
    return it == dataHelp.end() ? nullptr : &it->second;
}

void Velk_Lib::Notify(const std::string& text) {
    if (notify)
        notify->ShowNotify(text);
    else
        engine::Log::Info("Notice: " + text);
}

void Velk_Lib::ShowBanner() {
    if (googleMobileAdsController) googleMobileAdsController->ShowBanner();
}

void Velk_Lib::HideBanner() {
    if (googleMobileAdsController) googleMobileAdsController->HideBanner();
}

bool Velk_Lib::IsNoticeShown() const { return notify && notify->isShow; }

bool Velk_Lib::IsHelpShown() const { return objTutorial && objTutorial->ActiveSelf(); }

void Velk_Lib::ShowInterstitial() {
    if (googleMobileAdsController)
        googleMobileAdsController->ShowInterstitialAd();
    else
        engine::Log::Info("Ads: interstitial asked for");
}

bool Velk_Lib::IsShowingFullScreenAd() const {
    return googleMobileAdsController && googleMobileAdsController->IsShowingFullScreenAd();
}

bool Velk_Lib::IsRewardVideoLoaded() const {
    return googleMobileAdsController && googleMobileAdsController->IsRewardVideoLoaded();
}

// Without an ad controller neither callback runs, so a caller must not depend on close being
// called; HasAds tells beforehand.
void Velk_Lib::ShowRewardVideo(std::function<void()> reward, std::function<void()> close) {
    if (googleMobileAdsController) googleMobileAdsController->ShowRewardVideo(std::move(reward), std::move(close));
}

void Velk_Lib::LogLevelStart(int levelNumber) {
    if (fbEvent)
        fbEvent->LogLevelStart(std::to_string(levelNumber));
    else
        engine::Log::Info("Event StartLevel " + std::to_string(levelNumber));
}

bool Velk_Lib::CheckTimeQuest() { return googleMobileAdsController && googleMobileAdsController->CheckTimeQuest(); }

// Returns -1 when there is no ad controller.
float Velk_Lib::GetStringTimeQuest() {
    return googleMobileAdsController ? googleMobileAdsController->GetStringTimeQuest() : -1;
}

void Velk_Lib::LogEventGame(const std::string& name) {
    if (fbEvent) fbEvent->LogEventGame(name);
}

void Velk_Lib::LogLevelWin(int levelNumber) {
    if (fbEvent)
        fbEvent->LogLevelWin(std::to_string(levelNumber));
    else
        engine::Log::Info("Event Complete " + std::to_string(levelNumber));
}

// Boards also live without a sound controller (tools, tests): then they stay silent.
void Velk_Lib::PlaySound(TypeSound sound) {
    if (SoundController::instance) SoundController::instance->PlaySound(sound);
}

void Velk_Lib::PlayMusic(TypeMusic music) {
    if (SoundController::instance) SoundController::instance->PlayMusic(music);
}

void Velk_Lib::OpenFirstScreen() { Loading::OpenFirstScreen(); }

void Velk_Lib::SetSoundOn(bool on) {
    if (SoundController* sound = SoundController::instance) on ? sound->SoundOn() : sound->SoundOff();
}

void Velk_Lib::SetMusicOn(bool on) {
    if (SoundController* sound = SoundController::instance) on ? sound->MusicOn() : sound->MusicOff();
}

// Packs count from 0 but are shown from 1, so pack 0 reads "Pack 1" when no naming function is
// connected.
std::string Velk_Lib::NamePack(int pack) const { return namePack ? namePack(pack) : "Pack " + std::to_string(pack + 1); }

void Velk_Lib::Rate() {
    GetApp()->GetPlatform().OpenAddress(storeAppBase + packageName);
    // Stored as soon as the store page has been asked for, whatever the player does there.
    Setting::SetInPrefab(Setting::KEY_RATE_APP, 1);
}

void Velk_Lib::NewApp() {
    GetApp()->GetPlatform().OpenAddress(storeDeveloperBase + nameDeveloper);
    Setting::Store().SetInt("KEY_NEW_APP", 1);
}

bool Velk_Lib::IsInternetConnection() { return GetApp()->GetPlatform().IsInternetReachable(); }

void Velk_Lib::ScaleButton(engine::Node* obj) {
    if (obj) StartRoutine(Scale(obj));
}

// One pulse in two halves of timeScale each: with the defaults, 1 to 1.15 in 0.125 s, then back.
// Halfway through the first half k is 0.5 and the scale 1.075. The node is held by Ref because it
// may be destroyed while the routine waits for a frame.
engine::Routine Velk_Lib::Scale(engine::Ref<engine::Node> obj) {
    const engine::Vec2 from[2] = {start, end};
    const engine::Vec2 to[2] = {end, start};
    for (int half = 0; half < 2; ++half) {
        engine::Stopwatch t;
        do {
            t.Add(GetApp()->DeltaTime());
            // Checked after every wait and before the node is touched; a button that went away
            // with its screen ends the pulse.
            if (!obj.Alive()) co_return;
            const float k = t.Progress(timeScale);
            obj->SetLocalScale(engine::Vec3{from[half].x + (to[half].x - from[half].x) * k,
                                            from[half].y + (to[half].y - from[half].y) * k, 1});
            co_await engine::NextFrame();
        } while (!t.Reached(timeScale));
    }
}

// The overlay and the pending flag stay set after a successful request, until UnloadScene is
// called.
void Velk_Lib::LoadScene(const std::string& nameScene) {
    loadScene = true;
    if (objLoading) objLoading->SetActive(true);
    // An unknown name would leave the overlay up for good.
    if (!GetApp()->LoadSceneAsync(nameScene)) {
        engine::Log::Error("LoadScene: no scene named \"" + nameScene + "\"");
        UnloadScene();
    }
}

void Velk_Lib::UnloadScene() {
    // Only a load begun by LoadScene is ended here, so a call after the launch's own load leaves
    // the overlay alone.
    if (!loadScene) return;
    loadScene = false;
    if (objLoading) objLoading->SetActive(false);
}

void Velk_Lib::ShowTutorial(int page) {
    if (!objTutorial || !rtTutorial) return;
    // The page is chosen before the panel becomes active, so the previous page does not show
    // first.
    if (howToPlay) howToPlay->ShowPage(page);
    objTutorial->SetActive(true);
    engine::TweenAnchorPosY(*rtTutorial, kTutorialShown, 0.5f).SetEase(engine::Ease::OutBack);
    isShowTutorial = true;
}

void Velk_Lib::DropTutorial() {
    if (!objTutorial || !rtTutorial) return;
    // Slides are stopped before the panel is parked; one still running would move it away from its
    // waiting place.
    engine::KillTweens(*rtTutorial);
    objTutorial->SetActive(false);
    rtTutorial->SetAnchoredPosition({0, kTutorialAbove});
}

// The panel stays active during the half-second slide, so IsHelpShown remains true until the
// completion step switches it off and parks it above.
void Velk_Lib::HideTutorial() {
    if (!objTutorial || !rtTutorial) return;
    engine::TweenAnchorPosY(*rtTutorial, kTutorialBelow, 0.5f).SetEase(engine::Ease::InBack).OnComplete([this] {
        objTutorial->SetActive(false);
        rtTutorial->SetAnchoredPosition({0, kTutorialAbove});
    });
}
