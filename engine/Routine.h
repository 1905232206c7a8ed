#pragma once
// Routines: C++20 coroutines hosted by a node and resumed by the App's frame loop.
//
//   engine::Routine Cell::Drop() {
//       co_await engine::Wait(0.5f);                 // resumes once 0.5 s have accumulated
//       float dt = co_await engine::NextFrame();     // resumes next frame, yields that frame's dt
//       co_await OtherRoutine();                     // runs a nested routine to its end
//   }
//   IECoMiss = StartRoutine(Miss(delay));            // runs at once up to its first wait
//   StopRoutine(IECoMiss);                           // ends it without resuming it
//
// Contract:
// - Starting runs the body immediately, up to its first wait (or its end).
// - Time counts from the frame after the wait began: a wait of s seconds resumes in the routine step
//   of the first later frame at which the sum of frame times since then reaches s. The sum is kept in
//   double and compared with a tolerance of 1e-5 s, so 30 frames of 1/60 s reach 0.5 s exactly.
// - NextFrame resumes in the routine step of the next frame.
// - Routines resume in the order they were started. A routine started during the routine step first
//   resumes in a later frame.
// - Stopping (handle, StopAllRoutines, the host hidden or destroyed) ends the routine without
//   resuming it; its frame is freed (at once, or right after it suspends if it stopped itself).
// - Only Wait, NextFrame and Routine can be awaited; anything else fails to compile.
// - Entering or leaving a nested routine suspends the current frame and the task's loop resumes the
//   next one, rather than handing over by symmetric transfer: that needs tail calls, which some
//   targets (older browsers' WebAssembly) lack, and the loop keeps the stack flat all the same.
#include "engine/Coroutine.h"
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Node;
class RoutineScheduler;
struct RoutineTask;

struct WaitSeconds {
    float seconds;
};
struct WaitNextFrame {};
inline WaitSeconds Wait(float seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct TimeAwaiter {
            RoutineTask* task;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            float await_resume() const noexcept;
        };
        TimeAwaiter await_transform(WaitSeconds w);
        TimeAwaiter await_transform(WaitNextFrame);

        struct NestedAwaiter;
        NestedAwaiter await_transform(Routine&& inner);

        template <class T>
        void await_transform(T&&) {
            static_assert(sizeof(T) == 0, "a routine can only co_await Wait(s), NextFrame() or a Routine");
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

struct Routine::promise_type::NestedAwaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner.handle || inner.handle.done(); }
    void await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& inner) {
    return NestedAwaiter{std::move(inner)};
}

// A weak handle to a started routine, e.g. the game's stored `IECo`. Empty or finished handles are
// harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task(std::move(t)) {}
    std::weak_ptr<RoutineTask> task;
};

// Owned by the App; nodes reach it through StartRoutine.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Node* host, Routine routine, int64_t frame);
    // The routine step of a frame.
    void Resume(float dt, int64_t frame);
    void StopAll(const Node* host);
    // Stops every routine whose host is host or one of its descendants.
    void StopSubtree(const Node* root);
    void Clear();
    size_t RunningCount() const;
    int64_t CurrentFrame() const { return currentFrame; }

private:
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    // tasks[i]'s host beside it: a node hidden or destroyed asks for its routines, one look a node,
    // and most nodes host none, so the look stays in one array.
    std::vector<const Node*> hosts;
    bool resuming = false;
    int64_t currentFrame = 0;
    void Compact();
};

}  // namespace engine
