#include "engine/TweenRunner.h"

#include <algorithm>

#include "engine/TweenState.h"

namespace engine {

TweenRunner::~TweenRunner() { Clear(); }

TweenHandle TweenRunner::Add(std::shared_ptr<TweenState> state, int64_t frame) {
    state->began = frame;
    TweenHandle handle{std::weak_ptr<TweenState>(state)};
    tweens.push_back(std::move(state));
    return handle;
}

void TweenRunner::Advance(float dt, int64_t frame) {
    advancing = true;
    bool ended = false;  // some tween is over: compact the list after the step
    size_t n = tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // The list only grows during the step and each tween keeps its place in memory.
        TweenState* s = tweens[i].get();
        if (s->done) {
            ended = true;
            continue;
        }
        if (s->began >= frame) continue;
        if (s->NodeGone()) {
            s->done = ended = true;
            continue;
        }
        if (!s->motionSettled) s->SettleMotion(reducedMotion);
        if (!s->Step(dt)) continue;
        ended = true;
        if (s->onComplete) {
            // A finished tween never runs its action again; the action may set another in its place.
            auto action = std::move(s->onComplete);
            action();
        }
    }
    advancing = false;
    if (ended) std::erase_if(tweens, [](auto& s) { return s->done || s->life.expired(); });
}

int TweenRunner::KillFor(const Node* node, bool complete) {
    int killed = 0;
    for (size_t i = 0; i < tweens.size(); ++i) {
        std::shared_ptr<TweenState> s = tweens[i];
        if (s->done || s->life.expired() || s->node != node) continue;
        s->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::Clear() {
    for (auto& s : tweens) s->done = true;
    if (!advancing) tweens.clear();
}

size_t TweenRunner::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [](auto& s) { return !s->done && !s->NodeGone(); }));
}

}  // namespace engine
