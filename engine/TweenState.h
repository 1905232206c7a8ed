#pragma once
// Internal: one running tween (see Tween.h for the contract).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/Tween.h"

namespace engine {

struct TweenState {
    enum class Kind { LocalMove, WorldMove, LocalAxis, WorldAxis, Anchored, AnchoredX, AnchoredY, Scale, Rotate, Fade, Tint, Value, Call };
    Kind kind = Kind::Call;
    Node* node = nullptr;
    std::weak_ptr<void> life;
    Axis axis = Axis::X;
    float from[4]{}, to[4]{};
    bool fromGiven = false;
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double elapsed = 0;
    int64_t began = 0;
    bool valueStarted = false, done = false;
    bool decorative = false, motionSettled = false;
    std::function<void()> onComplete;
    std::function<void(float)> apply;

    bool NodeGone() const { return life.expired() || node->IsDestroying(); }
    void Read(float out[4]) const;
    void Write(const float v[4]) const;
    void WriteProgress(float p) const;
    void WriteEnd() const;
    // Advances by dt; true when it finished in this step (its completion is then due).
    bool Step(float dt);
    // Once, before the first step: the reduced-motion rule of Tween.h.
    void SettleMotion(bool reduced);
    void Kill(bool complete);
};

}  // namespace engine
