/*
 * Checks tweens by the frame on which they end and by the values they leave. A tween is created on
 * a node, configured through its handle before the next frame, and advanced by App::Frame; at 1/60
 * s, 0.5 s is 30 frames. Tests step to just before, onto or past the expected frame and read the
 * node. Some end tweens early by a kill or by destroying the node, and the last one evaluates the
 * easing curves without an App.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/Easing.h"
#include "engine/Image.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Tween.h"
#include "engine_test_util.h"

using namespace engine;
using enginetest::Frames;
using enginetest::kFrame;

TEST(EngineTween, EndsExactlyOnEndValueBeforeCompletionRuns) {
    App app;
    auto* n = app.Spawn<Node>("N");
    n->SetLocalPosition({0.1f, 0.2f, 0});
    Vec3 target{1.0f / 3, 7.77f, 0.3f};
    int completedAt = -1;
    Vec3 seen;
    // OutBack passes the target and comes back, and the target's values are not round, so equality
    // holds only if the end value is written outright, before the callback copies it into seen.
    TweenLocalMove(*n, target, 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        completedAt = int(app.FrameCount());
        seen = n->LocalPosition();
    });
    Frames(app, 29);
    EXPECT_EQ(completedAt, -1);
    EXPECT_NE(n->LocalPosition(), target);
    app.Frame(kFrame);
    EXPECT_EQ(completedAt, 30);
    EXPECT_EQ(seen, target) << "exact, not approximately";
}

// Reduced motion shortens what decorates (overshooting curves, tweens marked decorative) to a
// quarter, without overshoot, and leaves other tweens, delays and delayed calls alone.
TEST(EngineTween, ReducedMotionShortensDecorativeTweensOnly) {
    struct Case {
        bool reduced;
        Ease ease;
        bool decorative;
        float delay;
        int endsAt;  // frame, at 1/60 s; 0.5 s is 30 frames, a quarter of it 7.5
        bool overshoots;
    };
    // A quarter of 0.5 s is 7.5 frames, finished on frame 8. A delay keeps its full 30 frames, so
    // the last case ends at 37.5, on frame 38.
    const Case cases[] = {
        {false, Ease::OutBack, false, 0, 30, true},    {true, Ease::OutBack, false, 0, 8, false},
        {true, Ease::InBack, false, 0, 8, false},      {true, Ease::OutBounce, false, 0, 8, false},
        {true, Ease::OutQuad, false, 0, 30, false},    {true, Ease::OutQuad, true, 0, 8, false},
        {false, Ease::OutQuad, true, 0, 30, false},    {true, Ease::OutBack, false, 0.5f, 38, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + (c.reduced ? " reduced" : "") +
                     (c.decorative ? " decorative" : "") + " delay " + std::to_string(c.delay));
        App app;
        app.Tweens().SetReducedMotion(c.reduced);
        auto* n = app.Spawn<Node>("N");
        int endedAt = -1, calledAt = -1;
        TweenHandle h = TweenLocalMoveAxis(*n, Axis::X, 1.0f, 0.5f).SetEase(c.ease).SetDelay(c.delay).OnComplete([&] {
            endedAt = int(app.FrameCount());
        });
        if (c.decorative) h.SetDecorative();
        DelayedCall(*n, 0.5f, [&] { calledAt = int(app.FrameCount()); });
        float most = 0;
        for (int f = 0; f < 60; ++f) {
            app.Frame(kFrame);
            most = std::max(most, n->LocalPosition().x);
        }
        EXPECT_EQ(endedAt, c.endsAt);
        // The move runs from 0 to 1, so only a rise above 1 counts as overshoot; a dip below 0 at
        // the start is not measured.
        EXPECT_EQ(most > 1.0f, c.overshoots);
        EXPECT_EQ(calledAt, 30) << "a delayed call keeps its time";
    }
}

TEST(EngineTween, EveryKindReachesItsEndValue) {
    App app;
    auto* n = app.Spawn<Node>("N");
    auto* parent = app.Spawn<Node>("Parent");
    parent->SetLocalPosition({10, 0, 0});
    auto* child = parent->CreateChild<Node>("Child");
    auto* sprite = app.Spawn<Sprite>("S", "pic");
    auto* canvas = app.Spawn<Canvas>("Canvas");
    auto* img = canvas->CreateChild<Image>("Img");
    float value = 0;
    TweenScale(*n, 1.5f, 0.2f);
    TweenRotate(*n, 90, 0.2f);
    TweenLocalMoveAxis(*parent, Axis::Y, 4, 0.2f);  // first, so the child's world move ends last
    // The target is in world space: with the parent ending at (10, 4), the child's local position
    // must end at (-9, -2).
    TweenMove(*child, {1, 2, 0}, 0.2f);
    TweenFade(*sprite, 0.25f, 0.2f);
    TweenColor(*img, Color{0, 0.5f, 1, 1}, 0.2f);
    TweenAnchorPosY(*img, -1280, 0.2f).SetEase(Ease::InBack);
    TweenValue(*n, 0, 50, 0.2f, [&](float v) { value = v; });
    Frames(app, 12);
    EXPECT_EQ(n->LocalScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(n->LocalRotation(), 90);
    EXPECT_NEAR(child->Position().x, 1, 1e-5);
    EXPECT_NEAR(child->Position().y, 2, 1e-5);  // moved in world space while the parent moved too
    EXPECT_EQ(parent->LocalPosition().y, 4);
    EXPECT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(img->color, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(img->anchoredPosition.y, -1280);
    EXPECT_EQ(value, 50);
}

TEST(EngineTween, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float end;
        float atHalfTime;  // value after the first loop's time
    };
    // One loop is 15 frames. Yoyo runs every second loop backwards, so two loops end at 0 and
    // three at 10. On frame 15 Restart still shows 10, not the start of its next loop.
    for (Case c : {Case{2, LoopType::Yoyo, 0, 10}, Case{3, LoopType::Yoyo, 10, 10}, Case{2, LoopType::Restart, 10, 10}}) {
        App app;
        auto* n = app.Spawn<Node>("N");
        int completions = 0;
        TweenLocalMoveAxis(*n, Axis::X, 10, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        Frames(app, 7);
        EXPECT_NEAR(n->LocalPosition().x, 7 / 15.0f * 10, 1e-3);
        Frames(app, 8);
        EXPECT_NEAR(n->LocalPosition().x, c.atHalfTime, 1e-3);
        Frames(app, 15 * c.loops);
        EXPECT_EQ(n->LocalPosition().x, c.end) << c.loops;
        EXPECT_EQ(completions, 1);
    }
}

TEST(EngineTween, EndlessYoyoNeverCompletes) {
    App app;
    auto* n = app.Spawn<Node>("N");
    bool done = false;
    // -1 means loops without end. 600 frames are 10 s, or 20 legs, which brings the scale back to
    // 1.
    TweenHandle h = TweenScale(*n, 2, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    Frames(app, 600);
    EXPECT_FALSE(done);
    EXPECT_TRUE(h.IsActive());
    EXPECT_NEAR(n->LocalScale().x, 1, 1e-3) << "after an even number of half-second legs it is back";
}

TEST(EngineTween, DelayPostponesStartAndStartValueIsReadAfterDelay) {
    App app;
    auto* n = app.Spawn<Node>("N");
    // The start value is read when the delay is over: halfway from 5 to 10 is 7.5, whereas a start
    // of 0 read at creation would give 5.
    TweenLocalMoveAxis(*n, Axis::X, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(app, 15);
    n->SetLocalPosition({5, 0, 0});  // moved during the delay: the tween starts from here
    Frames(app, 15);
    EXPECT_NEAR(n->LocalPosition().x, 5, 1e-4);
    Frames(app, 15);
    EXPECT_NEAR(n->LocalPosition().x, 7.5f, 1e-3);
    Frames(app, 15);
    EXPECT_EQ(n->LocalPosition().x, 10);
}

TEST(EngineTween, KillAllCancelsCompletionsAndDelayedCalls) {
    App app;
    auto* n = app.Spawn<Node>("N");
    auto* other = app.Spawn<Node>("O");
    int fired = 0;
    TweenScale(*n, 0, 0.15f).SetEase(Ease::InBack).OnComplete([&] { ++fired; });
    DelayedCall(*n, 0.1f, [&] { ++fired; });
    // Adds 100 so that the total tells this completion from the two that must not run.
    TweenHandle keep = TweenScale(*other, 2, 0.1f).OnComplete([&] { fired += 100; });
    Frames(app, 3);
    // The delayed call counts as one of the node's tweens, hence 2. A plain kill leaves the scale
    // wherever the tween had brought it.
    EXPECT_EQ(KillTweens(*n), 2);
    Vec3 frozen = n->LocalScale();
    Frames(app, 30);
    EXPECT_EQ(fired, 100);
    EXPECT_EQ(n->LocalScale(), frozen);
}

TEST(EngineTween, KillWithCompleteSetsEndAndRunsCompletion) {
    App app;
    auto* n = app.Spawn<Node>("N");
    int fired = 0;
    TweenScale(*n, 3, 1).OnComplete([&] { ++fired; });
    app.Frame(kFrame);
    // With true the tween is brought to its end value and its completion runs once; the 100 frames
    // that follow outlast its full second.
    KillTweens(*n, true);
    EXPECT_EQ(n->LocalScale().x, 3);
    EXPECT_EQ(fired, 1);
    Frames(app, 100);
    EXPECT_EQ(fired, 1);
}

TEST(EngineTween, DiesWithItsNodeWithoutCompleting) {
    App app;
    auto* n = app.Spawn<Node>("N");
    int fired = 0;
    TweenHandle h = TweenScale(*n, 2, 0.2f).OnComplete([&] { ++fired; });
    DelayedCall(*n, 0.2f, [&] { ++fired; });
    app.Frame(kFrame);
    // The node's tween and delayed call both end with it, without running their callbacks.
    n->Destroy();
    Frames(app, 30);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(app.Tweens().ActiveCount(), 0u);
}

TEST(EngineTween, DelayedCallFiresOnFrameTimeIsReached) {
    App app;
    auto* n = app.Spawn<Node>("N");
    int64_t firedAt = -1;
    DelayedCall(*n, 5.0f, [&] { firedAt = app.FrameCount(); });
    Frames(app, 301);
    EXPECT_EQ(firedAt, 300);
}

TEST(EngineTween, CompletionMayStartTheNextTween) {
    App app;
    auto* n = app.Spawn<Node>("N");
    // The callback adds a tween while another is just ending. The new one first shows in the next
    // frame: frame 6 still reads 2, and three of its six frames later the scale is 1.5.
    TweenScale(*n, 2, 0.1f).OnComplete([&] { TweenScale(*n, 1, 0.1f).SetEase(Ease::Linear); });
    Frames(app, 6);
    EXPECT_EQ(n->LocalScale().x, 2);
    Frames(app, 3);
    EXPECT_NEAR(n->LocalScale().x, 1.5f, 1e-4);
    Frames(app, 3);
    EXPECT_EQ(n->LocalScale().x, 1);
}

TEST(EngineTween, TweenOnNodeOutsideSceneIsRefused) {
    // This node belongs to no App, so nothing would advance the tween; the handle comes back
    // inactive.
    Node loose("loose");
    TweenHandle h = TweenScale(loose, 2, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST(EngineEasing, CurvesStartAtZeroEndAtOneAndBackOvershoots) {
    // Count bounds the loop, so a curve added before it is covered too. The end must be exactly 1,
    // since tweens have to land on their end value.
    for (int i = 0; i < int(Ease::Count); ++i) {
        Ease e = Ease(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << i;
        EXPECT_EQ(Evaluate(e, 1), 1) << i;
    }
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 0.75; InOutQuad is 2t^2 in its first half, so 0.25
    // gives 0.125.
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    // Back with s = 1.70158: in-back at 0.5 is 2.70158/8 - 1.70158/4; out-back peaks near 1.1.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f), 2.70158f / 8 - 1.70158f / 4, 1e-6);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f), 1 - (2.70158f / 8 - 1.70158f / 4), 1e-6);
    float peak = 0;
    for (int k = 0; k <= 100; ++k) peak = std::max(peak, Evaluate(Ease::OutBack, k / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}
