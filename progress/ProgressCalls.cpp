/*
 * Passes static calls on to the hub and the sound controller. Their instance pointers are looked
 * up at each call and never stored, so a service that appears or goes away later is noticed.
 */
#include "progress/ProgressCalls.h"

#include "shell/Loading.h"
#include "shell/NotifyPopup.h"
#include "shell/SoundController.h"
#include "shell/Velk_Lib.h"

void ProgressCalls::PlayButton() {
    if (SoundController::instance) SoundController::instance->PlaySound(TypeSound::button);
}

void ProgressCalls::PlayGamePlayMusic() {
    if (SoundController::instance) SoundController::instance->PlayMusic(TypeMusic::gameplay);
}

void ProgressCalls::LoadScene(const std::string& name) {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->LoadScene(name);
}

void ProgressCalls::UnloadScene() {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->UnloadScene();
}

void ProgressCalls::Notify(const std::string& text) {
    // The hub can exist without its notice popup, so both are checked.
    if (Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->notify) Velk_Lib::velk_Lib->notify->ShowNotify(text);
}

// Without a hub the answer is false, so a caller waiting for an ad to end is not held up.
bool ProgressCalls::IsShowingFullScreenAd() { return Velk_Lib::velk_Lib && Velk_Lib::velk_Lib->IsShowingFullScreenAd(); }

void ProgressCalls::ShowBanner() {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->services.ShowBanner();
}

void ProgressCalls::HideBanner() {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->services.HideBanner();
}

void ProgressCalls::OpenFirstScreen() { Loading::OpenFirstScreen(); }
