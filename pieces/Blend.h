#pragma once
// The linear blends pieces and cells move by: one step in each frame from the frame the blend
// begins, each adding that frame's time (summed as waits sum it) and applying the progress, then,
// the frame after progress reached 1, the end value once more. With `until` >= 0 the blend gives
// up, before applying anything, in the frame its time reaches `until`, so the caller can go on in
// that same frame.
//   co_await BlendOver(*GetApp(), timeMove, [&](float p) { SetPosition(Vec3::Lerp(a, b, p)); });
#include <functional>

#include "engine/Routine.h"

namespace engine {
class App;
}

engine::Routine BlendOver(engine::App& app, float duration, std::function<void(float)> apply, float until = -1);
