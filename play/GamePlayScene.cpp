#include "play/GamePlayScene.h"

#include "board/GamePlayController.h"
#include "rules/LevelJson.h"
#include "engine/App.h"
#include "moves/InputHandle.h"
#include "pieces/PoolingManager.h"
#include "play/GamePlayLayout.h"
#include "settings/Setting.h"
#include "shell/HubOverlays.h"
#include "shell/SoundController.h"
#include "shell/Velk_Lib.h"

Result<GamePlayScene::LaunchLevel> GamePlayScene::ReadLaunch(std::optional<int> level, const std::string& levelFile) {
    LaunchLevel launch;
    launch.level = level;
    if (levelFile.empty()) return launch;
    auto record = LevelJson::ReadFile(levelFile);
    if (!record) return Result<LaunchLevel>::Fail(record.Error());
    launch.record = std::move(record.Value());
    return launch;
}

Status GamePlayScene::CreateHub(engine::App& app, const std::string& resourcesDir) {
    engine::Node& kept = app.KeptRoot();
    if (!SoundController::instance) kept.CreateChild<SoundController>("SoundController");
    if (!PoolingManager::Instane) kept.CreateChild<PoolingManager>("PoolingManager");
    Velk_Lib* hub = Velk_Lib::velk_Lib ? Velk_Lib::velk_Lib : kept.CreateChild<Velk_Lib>("Velk_Lib");
    // Its overlays, when the game-play screen is the first and only one made (a level opened directly).
    if (!hub->notify) HubOverlays::Create(*hub);
    return hub->LoadData(resourcesDir);
}

void GamePlayScene::Register(engine::App& app, AppServices& services) {
    app.RegisterScene(kSceneName, [&services](engine::App& a, engine::Node& root) {
        Build(a, root, services, Setting::LEVEL_SELECTED);
    });
}

void GamePlayScene::Build(engine::App& app, engine::Node& root, AppServices& services, int level) {
    engine::Camera& camera = app.MainCamera();
    camera.position = {0, -GamePlayLayout::kBoardCentreY, -10};
    camera.orthographicSize = kCameraSize;
    camera.backgroundColor = engine::Color::FromRgb(0x0d1b2a);
    auto* controller = root.CreateChild<GamePlayController>("GamePlayController");
    controller->services = &services;
    controller->numberLevel = level;
    GamePlayLayout::Build(root, *controller);
    auto* input = root.CreateChild<InputHandle>("InputHandle");
    input->boardCovered = [&services] {
        return services.IsShowingFullScreenAd() || services.IsNoticeShown() || services.IsHelpShown();
    };
}
