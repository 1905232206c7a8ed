/*
 * Shows the player's progress in one pack and opens that pack when pressed. SetPack derives text,
 * lock and bar from the saved current level, and the lock it leaves behind decides whether a press
 * opens the level list or only shows a notice.
 */
#include "progress/Packs.h"

#include <string>

#include "rules/DataScriptTable.h"
#include "settings/Setting.h"
#include "services/AppServices.h"
#include "shell/SoundController.h"

namespace {
// The pack past the last playable level: always locked, its text as laid out.
constexpr int kComingPack = 8;
}  // namespace

void Packs::SetPack() {
    const int current = Setting::GetInPrefab(Setting::LEVEL_CURRENT, 0);
    // With a current level of 100, f is 2 and r is 4: packs 0 and 1 read 48/48, pack 2 reads 4/48
    // and pack 3 reads 0/48 and is locked.
    const int f = current / kLevelsPerPack;
    const int r = current % kLevelsPerPack;
    float done = 0;
    if (f > pack) {
        done = kLevelsPerPack;
        if (txtNumberlevel) txtNumberlevel->SetText("48/48");
    } else if (f == pack) {
        done = static_cast<float>(r);
        if (txtNumberlevel) txtNumberlevel->SetText(std::to_string(r) + "/48");
    } else if (pack < kComingPack && txtNumberlevel) {
        txtNumberlevel->SetText("0/48");
    }
    locked = f < pack;
    if (objLock) objLock->SetActive(locked);
    if (imgProgress) imgProgress->SetFillAmount(done / kLevelsPerPack);
}

void Packs::OnClick() {
    services->PlaySound(TypeSound::button);
    if (locked) {
        services->Notify("You must unlock levels in order.");
        return;
    }
    Setting::PACK_SELECTED = pack;
    services->LoadScene(Setting::SCENE_LEVEL);
}
