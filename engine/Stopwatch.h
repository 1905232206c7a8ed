#pragma once
// Time summed over frames the way waits and tweens sum it (double, 1e-5 s tolerance), for routines
// that blend over a duration themselves. A float sum of 1/60 s frames misses 1 s by a frame;
// this does not:
//   Stopwatch t;
//   while (!t.Reached(timeMove)) { t.Add(app.DeltaTime()); Blend(t.Progress(timeMove)); co_await NextFrame(); }
namespace engine {

class Stopwatch {
public:
    static constexpr double kTolerance = 1e-5;
    void Add(float dt) { elapsed += dt; }
    void Reset() { elapsed = 0; }
    double Elapsed() const { return elapsed; }
    bool Reached(float duration) const { return elapsed + kTolerance >= duration; }
    // elapsed / duration, capped at 1 (1 once reached, also for a zero duration).
    float Progress(float duration) const {
        if (Reached(duration) || duration <= 0) return 1;
        return static_cast<float>(elapsed / duration);
    }

private:
    double elapsed = 0;
};

}  // namespace engine
