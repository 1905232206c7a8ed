/*
 * Registers the game's scenes and builds the hub with the objects kept beside it. Launch prepares
 * the settings, then either runs Build at once, when a level or record is to open directly, or
 * registers it as the start-up scene. The screens ask Services for the hub when their scenes are
 * built, so Build has to run before them. FirstScene makes the same choice as Launch for the
 * caller.
 */
#include "launch/StartUp.h"

#include <filesystem>
#include <memory>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "pieces/PoolingManager.h"
#include "play/GamePlayScene.h"
#include "progress/HomeScene.h"
#include "progress/LevelScene.h"
#include "settings/Setting.h"
#include "shell/HubOverlays.h"
#include "shell/Loading.h"
#include "shell/PlainHome.h"
#include "shell/ScreenEntry.h"
#include "shell/SoundController.h"
#include "shell/Velk_Lib.h"

void StartUp::Launch(engine::App& app, engine::KeyValueStore& store, StartUpOptions options, bool readConfig) {
    Setting::SetStore(&store);
    Setting::ResetRunTime();
    if (readConfig) {
        const auto file = std::filesystem::path(options.resourcesDir) / GameConfig::FileName;
        options.config = GameConfig::LoadOrDefaults(file, [](const std::string& line) { engine::Log::Warning(line); });
    }
    Setting::LINK_SHARE = options.config.linkShare;
    // Tests whether a level was given, not its value, so index 0 counts. A record alone leaves the
    // selected level as it is.
    if (options.level) Setting::LEVEL_SELECTED = *options.level;
    app.RegisterScene(Setting::SCENE_HOME,
                      [](engine::App& a, engine::Node& root) { PlainHome::Build(a, root, Services(a)); });
    RegisterGamePlay(app);
    if (options.OpensGamePlay()) {
        Build(app, app.KeptRoot(), options);
        return;
    }
    // The scene's builder outlives this call, so the options move into shared ownership; options
    // must not be used after this.
    auto shared = std::make_shared<const StartUpOptions>(std::move(options));
    app.RegisterScene(kSceneName, [shared](engine::App& a, engine::Node& root) { Build(a, root, *shared); });
}

AppServices& StartUp::Services(engine::App& app) {
    if (Velk_Lib::velk_Lib) return *Velk_Lib::velk_Lib;
    // Every screen is built after the start-up made the hub; one built before still gets a hub
    // (without ads or analytics) rather than none.
    engine::Log::Error("a screen was built before the hub was made");
    return *app.KeptRoot().CreateChild<Velk_Lib>("Velk_Lib");
}

// Must agree with Launch: when game play opens directly, the start-up scene is not registered and
// cannot be the first one.
std::string StartUp::FirstScene(const StartUpOptions& options) {
    return options.OpensGamePlay() ? GamePlayScene::kSceneName : kSceneName;
}

void StartUp::RegisterScreens(engine::App& app) {
    app.RegisterScene(HomeScene::kSceneName,
                      [](engine::App& a, engine::Node& root) { HomeScene::Build(a, root, Services(a)); });
    app.RegisterScene(LevelScene::kSceneName,
                      [](engine::App& a, engine::Node& root) { LevelScene::Build(a, root, Services(a)); });
}

void StartUp::RegisterGamePlay(engine::App& app) {
    app.RegisterScene(GamePlayScene::kSceneName, [](engine::App& a, engine::Node& root) {
        AppServices& services = Services(a);
        // LEVEL_SELECTED is read each time the scene is built, not at registration, so a later
        // selection takes effect on the next build.
        GamePlayScene::Build(a, root, services, Setting::LEVEL_SELECTED);
        root.CreateChild<ScreenEntry>("ScreenEntry")->services = &services;
    });
}

// The order matters: the overlay must be stored in Loading::loading (its Awake) before the hub's
// start step asks it for the caption loop; every Awake runs before any Start.
void StartUp::Build(engine::App& app, engine::Node& root, const StartUpOptions& options) {
    app.MainCamera().backgroundColor = engine::Color::FromRgb(0x0d1b2a);
    if (!SoundController::instance) root.CreateChild<SoundController>("SoundController");
    if (!PoolingManager::Instane) root.CreateChild<PoolingManager>("PoolingManager");
    if (!options.OpensGamePlay()) Loading::Create(root);
    auto* hub = root.CreateChild<Velk_Lib>("Velk_Lib");
    hub->launchOnStart = true;
    // eventLines has no effect without saveDir, because the services are then not connected at
    // all.
    if (options.saveDir) hub->ConnectServices(app, options.config, *options.saveDir, options.seed, options.eventLines);
    hub->Configure(options.config);
    const Status data = hub->LoadData(options.resourcesDir);
    // Failed level data is only logged; the start-up carries on.
    if (!data) engine::Log::Warning("Level data: " + data.Error());
    // Comes after LoadData, so loading cannot replace the record placed at the selected index.
    if (options.record) hub->SetLevel(Setting::LEVEL_SELECTED, *options.record);
    if (options.OpensGamePlay()) {
        hub->openScene = GamePlayScene::kSceneName;
        hub->loadFirst = false;
        // The screen reads coins, hints and sound as it is built, before the hub's start step.
        hub->FirstRun();
    }
    HubOverlays::Create(*hub);
}
