#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    DateTime whole = DateTime::FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                          local.tm_min, local.tm_sec);
    return whole + TimeSpan::FromMicros(micros);
}

void SimClock::OnFrame(float dt) {
    if (!follow) return;
    // Summed in double and applied in whole microseconds so 60 frames of 1/60 s make one second.
    pending += dt;
    int64_t us = static_cast<int64_t>(pending * 1e6 + 0.5);
    now = now + TimeSpan::FromMicros(us);
    pending -= us / 1e6;
}

}  // namespace engine
