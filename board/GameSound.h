#pragma once
// Sound requests of the board, its pieces and the screen around it, made through the services the
// screen was handed. Boards also live without services (tools, tests), so none stays silent.
#include "shell/SoundController.h"

class AppServices;

void PlayGameSound(AppServices* services, TypeSound typeSound);
