/*
 * Checks on which frame coroutine routines resume and what ends them early. A routine is started
 * on a host node, runs its first step inside StartRoutine and is then resumed by App::Frame, while
 * a RoutineHandle tells whether it is still running. The sample routines leave marks in a Trace or
 * in variables of the test; they hold these by reference, so the variables must outlive the
 * routine's last step.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Stopwatch.h"

#include <cmath>
#include "engine_test_util.h"

using namespace engine;
using enginetest::Frames;
using enginetest::kFrame;

namespace {

// The two lists run in parallel: frames[i] is the frame count at which steps[i] was marked.
struct Trace {
    std::vector<std::string> steps;
    std::vector<int64_t> frames;
    void Mark(App& app, std::string s) {
        steps.push_back(std::move(s));
        frames.push_back(app.FrameCount());
    }
};

Routine WaitThenMark(App& app, Trace& t, float seconds) {
    t.Mark(app, "begin");
    co_await Wait(seconds);
    t.Mark(app, "after wait");
}

Routine FrameByFrame(App& app, Trace& t, std::vector<float>& dts) {
    t.Mark(app, "begin");
    // NextFrame yields the duration of the frame that resumes the routine, not of the one in which
    // it was suspended.
    for (int i = 0; i < 3; ++i) dts.push_back(co_await NextFrame());
    t.Mark(app, "end");
}

// Each level awaits the next; the deepest waits one frame, so every level finishes in one step.
Routine Chain(int depth, int& finished) {
    if (depth == 0)
        co_await NextFrame();
    else
        co_await Chain(depth - 1, finished);
    ++finished;
}

}  // namespace

TEST(EngineRoutine, FirstStepRunsAtOnce) {
    App app;
    Trace t;
    auto* host = app.Spawn<Node>("Host");
    RoutineHandle h = host->StartRoutine(WaitThenMark(app, t, 0.5f));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
}

TEST(EngineRoutine, WaitResumesOnFirstFrameWhereTimeAccumulated) {
    struct Case {
        float seconds;
        int frame;  // frames after the one the wait began in
    };
    // At 1/60 s, 0.125 s is 7.5 frames and resumes on the 8th, while 0.5 s ends on the 30th. A
    // wait of zero still gives up one frame, and rounding in the summed time must not push 2 s
    // past frame 120.
    for (Case c : {Case{0.5f, 30}, Case{0.25f, 15}, Case{0.125f, 8}, Case{1.0f / 60, 1}, Case{0, 1}, Case{2.0f, 120}}) {
        App app;
        Trace t;
        auto* host = app.Spawn<Node>("Host");
        Frames(app, 3);  // the wait begins inside frame 3, outside the frame loop
        RoutineHandle h = host->StartRoutine(WaitThenMark(app, t, c.seconds));
        Frames(app, c.frame - 1);
        EXPECT_EQ(t.steps.size(), 1u) << "wait " << c.seconds << " resumed early";
        app.Frame(kFrame);
        ASSERT_EQ(t.steps.size(), 2u) << "wait " << c.seconds << " not resumed on frame " << c.frame;
        EXPECT_EQ(t.frames[1], 3 + c.frame);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST(EngineRoutine, NextFrameResumesEachFrameWithItsDuration) {
    App app;
    Trace t;
    std::vector<float> dts;
    auto* host = app.Spawn<Node>("Host");
    host->StartRoutine(FrameByFrame(app, t, dts));
    app.Frame(0.01f);
    app.Frame(0.02f);
    EXPECT_EQ(t.steps.size(), 1u);
    app.Frame(0.03f);
    EXPECT_EQ(t.steps.size(), 2u);
    EXPECT_EQ(dts, (std::vector<float>{0.01f, 0.02f, 0.03f}));
}

namespace {
// Reports the end of the coroutine's frame: g lives in it, so its destructor also runs when the
// routine is dropped while suspended.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};
Routine Guarded(bool& destroyed, int& resumed) {
    Guard g{&destroyed};
    co_await Wait(0.1f);
    ++resumed;
}
}  // namespace

TEST(EngineRoutine, StopHideOrDestroyEndsWithoutResuming) {
    enum class How { Handle, StopAll, Hide, HideParent, Destroy };
    for (How how : {How::Handle, How::StopAll, How::Hide, How::HideParent, How::Destroy}) {
        App app;
        auto* parent = app.Spawn<Node>("P");
        auto* host = parent->CreateChild<Node>("Host");
        bool destroyed = false;
        int resumed = 0;
        RoutineHandle h = host->StartRoutine(Guarded(destroyed, resumed));
        app.Frame(kFrame);
        switch (how) {
            case How::Handle: host->StopRoutine(h); break;
            case How::StopAll: host->StopAllRoutines(); break;
            case How::Hide: host->SetActive(false); break;
            case How::HideParent: parent->SetActive(false); break;
            case How::Destroy: host->Destroy(); break;
        }
        // The handle reports the end at once, even for Destroy, which removes the node only when a
        // frame ends.
        EXPECT_FALSE(h.IsRunning());
        // Well past the six frames that Wait(0.1f) needs, so a surviving routine would have
        // counted.
        Frames(app, 20);
        EXPECT_EQ(resumed, 0) << int(how);
        EXPECT_TRUE(destroyed) << "the routine's frame is freed, " << int(how);
    }
}

TEST(EngineRoutine, StartOnHiddenHostRefused) {
    App app;
    auto* host = app.Spawn<Node>("Host");
    host->SetActive(false);
    Trace t;
    // WaitThenMark is called before the refusal, yet "begin" is not marked: a Routine's body does
    // not run until it is started.
    RoutineHandle h = host->StartRoutine(WaitThenMark(app, t, 0.1f));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t.steps.empty());
}

namespace {
Routine StopsItself(RoutineHandle& self, int& after) {
    // This wait must come before self is used: during the first step StartRoutine has not returned
    // yet, so the test's h, taken here by reference, is still empty.
    co_await NextFrame();
    self.Stop();
    co_await NextFrame();
    ++after;
}
Routine Inner(App& app, Trace& t) {
    t.Mark(app, "inner begin");
    co_await Wait(0.5f);
    t.Mark(app, "inner end");
}
Routine Outer(App& app, Trace& t) {
    t.Mark(app, "outer begin");
    co_await Inner(app, t);
    t.Mark(app, "outer after inner");
    co_await NextFrame();
    t.Mark(app, "outer end");
}
}  // namespace

TEST(EngineRoutine, RoutineCanStopItself) {
    App app;
    auto* host = app.Spawn<Node>("Host");
    RoutineHandle h;
    int after = 0;
    h = host->StartRoutine(StopsItself(h, after));
    Frames(app, 5);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(h.IsRunning());
}

TEST(EngineRoutine, NestedRoutineRunsToItsEndInsideTheOuter) {
    App app;
    auto* host = app.Spawn<Node>("Host");
    Trace t;
    RoutineHandle h = host->StartRoutine(Outer(app, t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer begin", "inner begin"}));
    // Thirty frames are the inner's 0.5 s. The outer goes on in the frame where the inner ends,
    // and its own NextFrame puts "outer end" on frame 31.
    Frames(app, 30);
    EXPECT_EQ(t.steps.size(), 4u);
    EXPECT_EQ(t.steps[3], "outer after inner");
    EXPECT_EQ(t.frames[3], 30) << "the outer goes on in the same frame";
    app.Frame(kFrame);
    EXPECT_EQ(t.steps.back(), "outer end");
    EXPECT_FALSE(h.IsRunning());

    Trace t2;
    RoutineHandle h2 = host->StartRoutine(Outer(app, t2));
    Frames(app, 3);
    h2.Stop();
    Frames(app, 40);
    EXPECT_EQ(t2.steps.size(), 2u) << "stopping the outer ends the inner too";
}

TEST(EngineRoutine, DeepNestingHandsOverWithoutGrowingTheStack) {
    App app;
    auto* host = app.Spawn<Node>("Host");
    int finished = 0;
    constexpr int kDepth = 100000;  // would overflow the stack if each hand-over nested a call
    // All 100,001 levels are entered in this first step and stay suspended; depth 0 is a level
    // too, hence kDepth + 1 below.
    RoutineHandle h = host->StartRoutine(Chain(kDepth, finished));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(h.IsRunning());
    app.Frame(kFrame);
    EXPECT_EQ(finished, kDepth + 1) << "every level ends in the frame the deepest resumes";
    EXPECT_FALSE(h.IsRunning());
}

TEST(EngineRoutine, StopAllRoutinesOnlyTouchesThatNode) {
    App app;
    auto* a = app.Spawn<Node>("A");
    auto* b = app.Spawn<Node>("B");
    Trace ta, tb;
    a->StartRoutine(WaitThenMark(app, ta, 0.1f));
    b->StartRoutine(WaitThenMark(app, tb, 0.1f));
    a->StopAllRoutines();
    Frames(app, 10);
    EXPECT_EQ(ta.steps.size(), 1u);
    EXPECT_EQ(tb.steps.size(), 2u);
}

namespace {
Routine Blend(App& app, float duration, std::vector<float>& progress) {
    Stopwatch t;
    // Time is added before the value is pushed and Reached is tested after resuming, so the last
    // value pushed is the full 1.0 and none follows it.
    while (!t.Reached(duration)) {
        t.Add(app.DeltaTime());
        progress.push_back(t.Progress(duration));
        co_await NextFrame();
    }
}
}  // namespace

TEST(EngineRoutine, StopwatchBlendTakesExactlyItsFrames) {
    for (float d : {0.125f, 0.75f, 1.0f, 2.0f}) {
        App app;
        auto* host = app.Spawn<Node>("Host");
        std::vector<float> progress;
        // Gives DeltaTime() a frame's length before the first step reads it.
        app.Frame(kFrame);
        host->StartRoutine(Blend(app, d, progress));  // the first step uses this frame's time
        Frames(app, 200);
        // 0.125 s is 7.5 frames and gives 8 values; 0.75 s gives 45. Taking off 1e-3 keeps a
        // product a hair above a whole number from being rounded up to one more.
        EXPECT_EQ(int(progress.size()), int(std::ceil(d * 60 - 1e-3))) << d;
        EXPECT_EQ(progress.back(), 1.0f);
    }
}
