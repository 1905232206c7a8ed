// The game-play screen's start: the level's board, banner, sound and help when it is made, the
// music, the scale and the tutorial when it starts, and the back key every frame.
#include "board/GamePlayController.h"
#include "rules/DataScriptTable.h"
#include "engine/App.h"
#include "engine/Text.h"
#include "play/GamePlayAutomation.h"
#include "services/AppServices.h"
#include "settings/Setting.h"
#include "shell/SoundController.h"

void GamePlayController::Awake() {
    gamePlayController = this;
    Setting::PACK_SELECTED = numberLevel / kLevelsPerPack;
    if (txtCoin) txtCoin->SetText(std::to_string(Setting::GetInPrefab(Setting::COIN_CURRENT, 0)));
    popupShow = PopupShow::none;
    click = false;
    services->ShowBanner();
    SetSound();
    if (numberLevel <= kLastLevel) {
        BuildMap(GetLevel(numberLevel));
        SetupHintEffects();
        SetTextLevelHelp();
        services->LogLevelStart(numberLevel + 1);
    }
    GamePlayAutomation::Lend(*this);
}

void GamePlayController::Start() {
    services->PlayMusic(TypeMusic::gameplay);
    services->UnloadScene();
    if (!isTexHelp) StartRoutine(ShowWatchVideo());
    if (numberLevel > kLastLevel) {
        services->Notify("Coming Soon...");
        return;
    }
    ScaleMap();
    const engine::Camera& camera = GetApp()->MainCamera();
    if (camera.ScreenWidth() > 0 &&
        static_cast<float>(camera.ScreenHeight()) / static_cast<float>(camera.ScreenWidth()) > kTallScreen) {
        MultiScene();
    }
    ratioScaleScreen = tfContainerMap->LocalScale().x;
    if (TutorialPending()) Tutorial();
}

void GamePlayController::Update(float dt) {
    pieces.Tick(dt);
    if (GetApp()->GetInput().BackPressed() && !services->IsShowingFullScreenAd()) HandleBackPopup();
}
