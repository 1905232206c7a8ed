#pragma once
// Sound requests of the board and the move engine. Boards also live without a sound controller
// (tools, tests), so a missing one stays silent.
#include "shell/SoundController.h"

inline void PlayGameSound(TypeSound typeSound) {
    if (SoundController::instance) SoundController::instance->PlaySound(typeSound);
}
