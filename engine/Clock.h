#pragma once
// The local date-time source. Code asks the App's clock, never the system, so tests and headless
// runs can set it. SimClock follows the frames: the App advances it by each frame's time.
#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // Called by App::Frame with the frame's duration.
    virtual void OnFrame(float) {}
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

// Starts at a given time and moves with the frames (if followFrames) and with Advance.
class SimClock : public Clock {
public:
    explicit SimClock(DateTime start, bool followFrames = true) : now(start), follow(followFrames) {}
    DateTime Now() const override { return now; }
    void OnFrame(float dt) override;
    void Set(DateTime t) { now = t; }
    // Forward, or back with negative seconds.
    void Advance(double seconds) { now = now + TimeSpan::FromSeconds(seconds); }

private:
    DateTime now;
    bool follow;
    double pending = 0;
};

}  // namespace engine
