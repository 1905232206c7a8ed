/*
 * Steps coroutines once per frame as tasks. Start takes over a routine's frame, wraps it in a task
 * and runs it to its first wait; after that, Resume goes through the tasks in start order and runs
 * those whose wait is over. An await inside a body writes its terms into the task, and entering or
 * leaving a nested routine changes the task's leaf, which the loop in Run follows. The tasks and
 * hosts vectors are parallel, so they must grow, shrink and move together.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Equal to Stopwatch::kTolerance, so a wait and a hand-timed blend of the same length end after
// the same number of frames.
constexpr double kTimeTolerance = 1e-5;
}

// root is the outermost frame and the only one the task destroys. A nested frame is held by the
// awaiter inside the frame that awaits it, so destroying root takes the whole chain with it. leaf
// is the frame to resume next.
struct RoutineTask {
    enum class Waiting { None, Seconds, Frame };
    RoutineScheduler* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    const Node* host = nullptr;
    // host may dangle once its node is gone, so this token is checked before host is followed.
    // Without a host it stays empty, which also reads as expired.
    std::weak_ptr<void> hostLife;
    Waiting waiting = Waiting::None;
    double need = 0, accumulated = 0;
    int64_t began = 0;
    float lastDt = 0;
    bool finished = false, stopped = false, executing = false;
    bool handOver = false;  // the leaf changed while running: resume the new leaf at once

    bool Alive() const { return !finished && !stopped; }

    // When an outer routine awaits an inner one, the outer suspends with handOver set and the loop
    // resumes the inner in the same frame; the inner's end leads back the same way. A plain wait
    // leaves handOver false and ends the loop.
    void Run() {
        executing = true;
        do {
            handOver = false;
            leaf.resume();
        } while (handOver && !stopped);
        executing = false;
        // A finished frame stays suspended at its final point, so done() can still be asked before
        // FreeFrame.
        if (root.done()) finished = true;
        if (finished || stopped) FreeFrame();
    }
    void Stop() {
        if (!Alive()) return;
        stopped = true;
        // A body that stops its own task is still running in the frame, so only the flag is set
        // and Run frees the frame once it suspends.
        if (!executing) FreeFrame();
    }
    void FreeFrame() {
        if (root) root.destroy();
        root = {};
        leaf = {};
    }
};

// --- Routine

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // The outermost routine has no continuation: leaf stays put, the loop ends and Run finds root
    // done.
    if (p.continuation) {
        p.task->leaf = p.continuation;
        p.task->handOver = true;
    }
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine threw an exception");
    std::terminate();
}

Routine::promise_type::TimeAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    task->waiting = RoutineTask::Waiting::Seconds;
    task->need = w.seconds;
    // The task is reused from wait to wait, so the former sum must go.
    task->accumulated = 0;
    task->began = task->owner->CurrentFrame();
    return TimeAwaiter{task};
}

Routine::promise_type::TimeAwaiter Routine::promise_type::await_transform(WaitNextFrame) {
    task->waiting = RoutineTask::Waiting::Frame;
    task->began = task->owner->CurrentFrame();
    return TimeAwaiter{task};
}

float Routine::promise_type::TimeAwaiter::await_resume() const noexcept { return task->lastDt; }

// The inner routine shares the outer's task, so its waits use the same fields. An empty or
// finished inner routine never gets here, because its awaiter is ready at once.
void Routine::promise_type::NestedAwaiter::await_suspend(Handle outer) noexcept {
    auto& p = inner.handle.promise();
    p.task = outer.promise().task;
    p.continuation = outer;
    p.task->leaf = inner.handle;
    p.task->handOver = true;
}

// --- RoutineHandle

bool RoutineHandle::IsRunning() const {
    auto t = task.lock();
    return t && t->Alive();
}

void RoutineHandle::Stop() {
    if (auto t = task.lock()) t->Stop();
}

// --- RoutineScheduler

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Node* host, Routine routine, int64_t frame) {
    if (!routine.handle) return {};
    currentFrame = std::max(currentFrame, frame);
    auto task = std::make_shared<RoutineTask>();
    task->owner = this;
    task->root = routine.handle;
    // The task owns the frame now; left set, this handle would make the parameter's destructor
    // destroy it.
    routine.handle = {};
    task->leaf = task->root;
    task->host = host;
    if (host) task->hostLife = host->LifeToken();
    task->root.promise().task = task.get();
    // Listed before it runs, so it can be found and stopped during its first run, and routines
    // started by its body come after it. The local pointer keeps the task alive even if the body
    // clears the list.
    tasks.push_back(task);
    hosts.push_back(host);
    task->Run();
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(float dt, int64_t frame) {
    currentFrame = frame;
    resuming = true;
    bool ended = false;  // some task is over: compact the list after the step
    // Fixed up front, so routines started during the step are left for a later one.
    size_t n = tasks.size();
    for (size_t i = 0; i < n; ++i) {
        // The list only grows during the step and each task keeps its place in memory.
        RoutineTask* t = tasks[i].get();
        if (!t->Alive()) {
            ended = true;
            continue;
        }
        // The frame in which a wait began does not count. With Wait(0.5) begun in frame 10 and
        // steps of 0.25 s, frame 11 brings the sum to 0.25 and frame 12 to 0.5, which resumes it.
        if (t->began >= frame) continue;
        if (t->waiting == RoutineTask::Waiting::Seconds) {
            t->accumulated += dt;
            if (t->accumulated + kTimeTolerance < t->need) continue;
        } else if (t->waiting != RoutineTask::Waiting::Frame) {
            continue;
        }
        // Cleared before Run, since the body may set its next wait during it.
        t->waiting = RoutineTask::Waiting::None;
        t->lastDt = dt;
        t->Run();
        ended = ended || !t->Alive();
    }
    resuming = false;
    if (ended) Compact();
}

void RoutineScheduler::StopAll(const Node* host) {
    for (size_t i = 0; i < hosts.size(); ++i)
        if (hosts[i] == host && !tasks[i]->hostLife.expired()) tasks[i]->Stop();
}

void RoutineScheduler::StopSubtree(const Node* root) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto& t = tasks[i];
        if (!t->Alive() || t->hostLife.expired()) continue;
        for (const Node* p = t->host; p; p = p->Parent())
            if (p == root) {
                t->Stop();
                break;
            }
    }
}

// During a step Resume still indexes the list and holds a raw task pointer, so tasks are only
// stopped here and compacted when the step ends.
void RoutineScheduler::Clear() {
    for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
    if (!resuming) {
        tasks.clear();
        hosts.clear();
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(), [](auto& t) { return t->Alive(); }));
}

// Keeps start order. With tasks live, ended, live, the third moves to index 1 and both lists
// shrink to 2.
void RoutineScheduler::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i]->Alive()) continue;
        if (kept != i) {
            tasks[kept] = std::move(tasks[i]);
            hosts[kept] = hosts[i];
        }
        ++kept;
    }
    tasks.resize(kept);
    hosts.resize(kept);
}

}  // namespace engine
