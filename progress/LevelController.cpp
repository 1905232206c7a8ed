/*
 * Runs the level-select screen. On waking it starts the music, creates the selected pack's
 * thumbnails, fills in the heading and lends its state to the dump; after that it only waits for
 * the back key or the back button, which both lead to the home scene. The scene's builder must
 * have set services before that.
 */
#include "progress/LevelController.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "progress/HomeController.h"
#include "progress/LevelChoose.h"
#include "progress/ProgressDump.h"
#include "settings/Setting.h"
#include "services/AppServices.h"
#include "shell/SoundController.h"

void LevelController::Awake() {
    services->PlayMusic(TypeMusic::gameplay);
    CreateLevelPack();
    if (txtNamePack) txtNamePack->SetText(HomeController::NamePack(static_cast<Pack>(Setting::PACK_SELECTED)));
    services->UnloadScene();
    services->ShowBanner();
    ProgressDump::Lend(*this);
}

void LevelController::CreateLevelPack() {
    if (!contents || !dataLevel) return;
    const int count = static_cast<int>(dataLevel->levels.size());
    for (int numberLv = 1; numberLv <= kLevelsPerPack; ++numberLv) {
        // Global index of the thumbnail: with 48 levels per pack, number 1 of pack 2 is 2 × 48 + 1
        // - 1 = 96.
        const int lv = Setting::PACK_SELECTED * kLevelsPerPack + numberLv - 1;
        if (lv < 0 || lv > kLastLevel) continue;
        if (lv >= count) {
            // A short level list (a damaged data folder) leaves gaps rather than a crash.
            engine::Log::Warning("Level select: no record for level index " + std::to_string(lv));
            continue;
        }
        LevelChoose* thumbnail = objLevelChoose.Instantiate(*contents);
        // A template that yields nothing once ends the loop, leaving the thumbnails made so far.
        if (!thumbnail) return;
        thumbnail->services = services;
        thumbnail->SetLevel(dataLevel->levels[lv], lv, numberLv);
        thumbnail->SetLocalScale(1);
    }
}

void LevelController::Update(float) {
    // The back key is ignored while a full-screen ad is showing, so it does not also leave this
    // screen.
    if (GetApp()->GetInput().BackPressed() && !services->IsShowingFullScreenAd()) services->LoadScene(Setting::SCENE_HOME);
}

void LevelController::BtnBack() {
    services->PlaySound(TypeSound::button);
    services->LoadScene(Setting::SCENE_HOME);
}
