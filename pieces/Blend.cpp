/*
 * Runs a blend as a loop of adding frame time, applying progress and waiting a frame.
 */
#include "pieces/Blend.h"

#include "engine/App.h"
#include "engine/Stopwatch.h"

engine::Routine BlendOver(engine::App& app, float duration, std::function<void(float)> apply, float until) {
    engine::Stopwatch t;
    while (!t.Reached(duration)) {
        t.Add(app.DeltaTime());
        // This exit also skips the end value; a negative until turns it off.
        if (until >= 0 && t.Reached(until)) co_return;
        apply(t.Progress(duration));
        co_await engine::NextFrame();
    }
    apply(1);
}
