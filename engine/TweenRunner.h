#pragma once
// Owned by the App: holds every running tween and advances them in the tween step.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class TweenRunner {
public:
    static constexpr float kReducedMotionShare = 0.25f;

    ~TweenRunner();
    TweenHandle Add(std::shared_ptr<TweenState> state, int64_t frame);
    // The tween step: advances tweens that existed when it began, fires completions.
    void Advance(float dt, int64_t frame);
    int KillFor(const Node* node, bool complete);
    void Clear();
    size_t ActiveCount() const;
    // Decorative tweens that first advance from now on are shortened (see Tween.h).
    void SetReducedMotion(bool on) { reducedMotion = on; }
    bool ReducedMotion() const { return reducedMotion; }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
    bool advancing = false;
    bool reducedMotion = false;
};

}  // namespace engine
