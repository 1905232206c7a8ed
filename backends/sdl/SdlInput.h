#pragma once
// SDL events → the engine's input: the left mouse button (or a touch, which SDL reports as the
// mouse) is the primary pointer; Escape and the Android back key are the back key; the arrows,
// Enter, Space, Ctrl+Z (or the system key with Z) and the plain letters U, R and H are reported
// as the engine's keys.
#include <SDL.h>

#include "engine/Input.h"

namespace backends {

// pixelScale turns window coordinates into drawable pixels (high-density displays).
void FeedInput(const SDL_Event& event, engine::Input& input, float pixelScale);

}  // namespace backends
