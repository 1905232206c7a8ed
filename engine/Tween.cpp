/*
 * Creates tweens, steps them and steers them through weak handles. The creating functions go
 * through Make, which fills a TweenState and passes it to the App's runner, its owner. The runner
 * calls SettleMotion once and then Step, which turns summed time into eased progress;
 * WriteProgress mixes from and to, and Write applies the result. Read and Write must agree on each
 * kind's slots. Step leaves a due completion to the runner, while Kill runs it itself.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "engine/TweenState.h"

namespace engine {

namespace {

// Summed float steps can land just short of a deadline; without this margin a delay or tween could
// end a frame late.
constexpr double kTimeTolerance = 1e-5;

// Null means no tint. TweenFade and TweenColor refuse such nodes, which is why Read and Write
// dereference the result unchecked.
const Color* TintOf(Node* n) {
    if (auto* s = dynamic_cast<Sprite*>(n)) return &s->color;
    if (auto* i = dynamic_cast<Image*>(n)) return &i->color;
    if (auto* t = dynamic_cast<Text*>(n)) return &t->color;
    return nullptr;
}

void SetTint(Node* n, Color c) {
    if (auto* s = dynamic_cast<Sprite*>(n)) s->SetColor(c);
    else if (auto* i = dynamic_cast<Image*>(n)) i->SetColor(c);
    else if (auto* t = dynamic_cast<Text*>(n)) t->SetColor(c);
}

float& AxisOf(Vec3& v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }

// The values in to fill the state's slots in order, four at most; the rest stay 0. setup runs
// before Make returns, so callers may capture parameters by reference.
TweenHandle Make(Node& node, TweenState::Kind kind, std::initializer_list<float> to, float duration,
                 const std::function<void(TweenState&)>& setup = {}) {
    if (!node.IsLive()) {
        Log::Warning("cannot tween " + node.Name() + ": it is not in a live scene");
        return {};
    }
    auto s = std::make_shared<TweenState>();
    s->kind = kind;
    s->node = &node;
    s->life = node.LifeToken();
    int i = 0;
    for (float v : to) s->to[i++] = v;
    s->duration = duration;
    if (setup) setup(*s);
    // The frame is stored so that the runner skips the tween until a later one, leaving time for
    // chained setters.
    return node.GetApp()->Tweens().Add(std::move(s), node.GetApp()->FrameCount());
}

}  // namespace

// --- TweenState

void TweenState::Read(float out[4]) const {
    switch (kind) {
        case Kind::LocalMove: { Vec3 p = node->LocalPosition(); out[0] = p.x; out[1] = p.y; out[2] = p.z; break; }
        case Kind::WorldMove: { Vec3 p = node->Position(); out[0] = p.x; out[1] = p.y; out[2] = p.z; break; }
        case Kind::LocalAxis: { Vec3 p = node->LocalPosition(); out[0] = AxisOf(p, axis); break; }
        case Kind::WorldAxis: { Vec3 p = node->Position(); out[0] = AxisOf(p, axis); break; }
        case Kind::Anchored: { auto* r = static_cast<RectNode*>(node); out[0] = r->anchoredPosition.x; out[1] = r->anchoredPosition.y; break; }
        case Kind::AnchoredX: out[0] = static_cast<RectNode*>(node)->anchoredPosition.x; break;
        case Kind::AnchoredY: out[0] = static_cast<RectNode*>(node)->anchoredPosition.y; break;
        case Kind::Scale: { Vec3 s = node->LocalScale(); out[0] = s.x; out[1] = s.y; out[2] = s.z; break; }
        case Kind::Rotate: out[0] = node->LocalRotation(); break;
        case Kind::Fade: out[0] = TintOf(node)->a; break;
        case Kind::Tint: { Color c = *TintOf(node); out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; break; }
        case Kind::Value: case Kind::Call: break;
    }
}

void TweenState::Write(const float v[4]) const {
    switch (kind) {
        case Kind::LocalMove: node->SetLocalPosition({v[0], v[1], v[2]}); break;
        case Kind::WorldMove: node->SetPosition({v[0], v[1], v[2]}); break;
        // The other axes are read afresh at each write, so an x and a y tween can run on one node
        // together.
        case Kind::LocalAxis: { Vec3 p = node->LocalPosition(); AxisOf(p, axis) = v[0]; node->SetLocalPosition(p); break; }
        case Kind::WorldAxis: { Vec3 p = node->Position(); AxisOf(p, axis) = v[0]; node->SetPosition(p); break; }
        case Kind::Anchored: static_cast<RectNode*>(node)->SetAnchoredPosition({v[0], v[1]}); break;
        case Kind::AnchoredX: static_cast<RectNode*>(node)->SetAnchoredX(v[0]); break;
        case Kind::AnchoredY: static_cast<RectNode*>(node)->SetAnchoredY(v[0]); break;
        case Kind::Scale: node->SetLocalScale(Vec3{v[0], v[1], v[2]}); break;
        case Kind::Rotate: node->SetLocalRotation(v[0]); break;
        case Kind::Fade: { Color c = *TintOf(node); c.a = v[0]; SetTint(node, c); break; }
        case Kind::Tint: SetTint(node, {v[0], v[1], v[2], v[3]}); break;
        case Kind::Value: if (apply) apply(v[0]); break;
        case Kind::Call: break;
    }
}

// With an overshooting curve p can leave 0..1: from 10 to 20, p = 1.1 gives 21. Write ignores
// slots its kind does not use.
void TweenState::WriteProgress(float p) const {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = from[i] + (to[i] - from[i]) * p;
    Write(v);
}

void TweenState::WriteEnd() const {
    // An even Yoyo count finishes on a backward pass: 2 loops end at from, 3 at to. Endless loops
    // completed by Kill end at to.
    bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    Write(backAtStart ? from : to);
}

namespace {

bool Overshoots(Ease e) {
    switch (e) {
        case Ease::InBack: case Ease::OutBack: case Ease::InOutBack:
        case Ease::InElastic: case Ease::OutElastic: case Ease::InOutElastic:
        case Ease::InBounce: case Ease::OutBounce: case Ease::InOutBounce:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TweenState::SettleMotion(bool reduced) {
    // Set before the early return, so the runner asks once and the duration cannot shrink twice; a
    // decorative 0.4 s becomes 0.1 s.
    motionSettled = true;
    if (!reduced || kind == Kind::Call || !(decorative || Overshoots(ease))) return;
    duration *= TweenRunner::kReducedMotionShare;
    ease = Ease::OutQuad;
}

bool TweenState::Step(float dt) {
    elapsed += dt;
    double t = elapsed - delay;
    // During the delay from stays unread, so the tween starts from wherever the node is
    // afterwards.
    if (t + kTimeTolerance < 0) return false;
    if (!valueStarted) {
        if (!fromGiven) Read(from);
        valueStarted = true;
    }
    if (loops > 0 && t + kTimeTolerance >= double(duration) * loops) {
        WriteEnd();
        done = true;
        return true;
    }
    // Reached only by endless loops without a duration, as a positive count has ended above;
    // avoids dividing by zero.
    if (duration <= 0) {
        Write(to);
        return false;
    }
    // At t = 2.25 with duration 1, index is 2 and local 0.25. The clamp handles a t just below 0
    // that the tolerance let through: floor would give -1 and local almost 1, showing the end
    // value.
    double cycles = std::max(0.0, t) / duration;
    double index = std::floor(cycles);
    double local = cycles - index;
    // With duration 1, t = 1.000001 gives index 1 and local 0.000001; they become 0 and 1, which
    // also keeps the ended loop's Yoyo direction.
    if (index > 0 && local * duration < kTimeTolerance) {  // a loop that just ended shows its end
        index -= 1;
        local = 1;
    }
    bool backwards = loopType == LoopType::Yoyo && (long long)index % 2 == 1;
    WriteProgress(Evaluate(ease, float(backwards ? 1 - local : local)));
    return false;
}

// done is set before anything runs, so a completion that kills this tween again returns at once
// instead of recursing.
void TweenState::Kill(bool complete) {
    if (done) return;
    done = true;
    if (!complete || NodeGone()) return;
    // A tween killed before its first step may still have to end at from, as with 2 Yoyo loops.
    if (!valueStarted && !fromGiven) Read(from);
    WriteEnd();
    if (onComplete) {
        auto action = onComplete;
        action();
    }
}

// --- TweenHandle

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = state.lock()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = state.lock()) s->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto s = state.lock()) {
        // Step treats a count that is not positive as endless, so 0 is turned into one play.
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
    if (auto s = state.lock()) s->onComplete = std::move(action);
    return *this;
}

TweenHandle& TweenHandle::SetDecorative() {
    if (auto s = state.lock()) s->decorative = true;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (auto s = state.lock()) s->Kill(complete);
}

bool TweenHandle::IsActive() const {
    auto s = state.lock();
    return s && !s->done && !s->NodeGone();
}

// --- constructors

using K = TweenState::Kind;

TweenHandle TweenMove(Node& n, Vec3 to, float d) { return Make(n, K::WorldMove, {to.x, to.y, to.z}, d); }
TweenHandle TweenLocalMove(Node& n, Vec3 to, float d) { return Make(n, K::LocalMove, {to.x, to.y, to.z}, d); }

TweenHandle TweenMoveAxis(Node& n, Axis axis, float to, float d) {
    return Make(n, K::WorldAxis, {to}, d, [axis](TweenState& s) { s.axis = axis; });
}

TweenHandle TweenLocalMoveAxis(Node& n, Axis axis, float to, float d) {
    return Make(n, K::LocalAxis, {to}, d, [axis](TweenState& s) { s.axis = axis; });
}

TweenHandle TweenAnchorPos(RectNode& r, Vec2 to, float d) { return Make(r, K::Anchored, {to.x, to.y}, d); }
TweenHandle TweenAnchorPosX(RectNode& r, float to, float d) { return Make(r, K::AnchoredX, {to}, d); }
TweenHandle TweenAnchorPosY(RectNode& r, float to, float d) { return Make(r, K::AnchoredY, {to}, d); }
TweenHandle TweenScale(Node& n, Vec3 to, float d) { return Make(n, K::Scale, {to.x, to.y, to.z}, d); }
TweenHandle TweenScale(Node& n, float to, float d) { return Make(n, K::Scale, {to, to, to}, d); }
TweenHandle TweenRotate(Node& n, float to, float d) { return Make(n, K::Rotate, {to}, d); }

TweenHandle TweenFade(Node& n, float alpha, float d) {
    if (!TintOf(&n)) {
        Log::Warning("cannot fade " + n.Name() + ": it is not a Sprite, Image or Text");
        return {};
    }
    return Make(n, K::Fade, {alpha}, d);
}

TweenHandle TweenColor(Node& n, Color c, float d) {
    if (!TintOf(&n)) {
        Log::Warning("cannot tint " + n.Name() + ": it is not a Sprite, Image or Text");
        return {};
    }
    return Make(n, K::Tint, {c.r, c.g, c.b, c.a}, d);
}

TweenHandle TweenValue(Node& host, float from, float to, float d, std::function<void(float)> apply) {
    return Make(host, K::Value, {to}, d, [&](TweenState& s) {
        s.from[0] = from;
        s.fromGiven = true;
        s.apply = std::move(apply);
    });
}

// The wait is the tween's duration, and Write does nothing for this kind. action is stored as
// onComplete, so calling OnComplete on the handle replaces it.
TweenHandle DelayedCall(Node& host, float seconds, std::function<void()> action) {
    return Make(host, K::Call, {}, seconds, [&](TweenState& s) {
        s.ease = Ease::Linear;
        s.onComplete = std::move(action);
    });
}

int KillTweens(Node& node, bool complete) {
    if (!node.IsLive()) return 0;
    return node.GetApp()->Tweens().KillFor(&node, complete);
}

}  // namespace engine
