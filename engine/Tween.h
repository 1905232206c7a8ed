#pragma once
// Tweens: animate one value of a node over time, advanced in the App's tween step.
//
//   TweenScale(*tfBlock, 1.0f, 0.15f).SetEase(Ease::OutBack);
//   TweenAnchorPosY(*rtPopup, -1280, 0.5f).SetEase(Ease::InBack).OnComplete([this] { ... });
//   DelayedCall(*this, 5.0f, [this] { ... });
//   KillTweens(*node);
//
// Contract:
// - A tween created in a frame first advances in the next frame's tween step; time is summed like a
//   routine's wait (double, 1e-5 s tolerance), so a 0.5 s tween ends in frame 30 at 1/60 s.
// - The start value is read when the delay is over (at its first advance after the delay).
// - Default easing is OutQuad. Loops: SetLoops(n) plays n times (-1 endlessly); Restart jumps back to
//   the start each loop, Yoyo plays every other loop backwards (so 2 loops end at the start).
// - When finished, the exact end value is set first, then the completion action runs.
// - A tween holds its node weakly: when the node is destroyed (or waits for destruction) the tween
//   dies without completing. KillTweens(node) kills the node's tweens and delayed calls; their
//   completions never run (unless complete = true, which sets the end values and runs them).
// - Tweens and delayed calls on a node that is not live log and return an empty handle.
// - Reduced motion (TweenRunner::SetReducedMotion): a decorative tween — marked SetDecorative(), or
//   eased with a curve that overshoots (back, elastic, bounce: the popups' and bounces' curves) —
//   runs in kReducedMotionShare of its duration and eases out-quad, without overshoot. It is
//   settled when the tween first advances; delays, delayed calls and other tweens keep their time.
// - A screen rectangle is placed by its anchored position: move it with the TweenAnchorPos family
//   (the local/world moves change a node's local position, which rectangles do not use).
#include <functional>
#include <memory>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace engine {

class Node;
class RectNode;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> action);
    // Movement that only decorates (a page sliding in): shortened under reduced motion.
    TweenHandle& SetDecorative();
    // Kills it; complete = true sets the end value and runs the completion first.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    friend class TweenRunner;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state(std::move(s)) {}
    std::weak_ptr<TweenState> state;
};

TweenHandle TweenMove(Node& node, Vec3 worldTarget, float duration);
TweenHandle TweenLocalMove(Node& node, Vec3 localTarget, float duration);
TweenHandle TweenMoveAxis(Node& node, Axis axis, float worldTarget, float duration);
TweenHandle TweenLocalMoveAxis(Node& node, Axis axis, float localTarget, float duration);
TweenHandle TweenAnchorPos(RectNode& rect, Vec2 target, float duration);
TweenHandle TweenAnchorPosX(RectNode& rect, float target, float duration);
TweenHandle TweenAnchorPosY(RectNode& rect, float target, float duration);
TweenHandle TweenScale(Node& node, Vec3 target, float duration);
TweenHandle TweenScale(Node& node, float target, float duration);
// Local rotation about the screen axis, degrees.
TweenHandle TweenRotate(Node& node, float targetDegrees, float duration);
// Alpha of a Sprite, Image or Text (any other node logs and returns an empty handle).
TweenHandle TweenFade(Node& node, float targetAlpha, float duration);
TweenHandle TweenColor(Node& node, Color target, float duration);
// A free value from..to handed to apply each step (counters counting up); lives as long as host.
TweenHandle TweenValue(Node& host, float from, float to, float duration, std::function<void(float)> apply);
// Runs action once seconds have accumulated; dies with host.
TweenHandle DelayedCall(Node& host, float seconds, std::function<void()> action);
// Kills every tween of node (as target or host). Returns how many were killed.
int KillTweens(Node& node, bool complete = false);

}  // namespace engine
