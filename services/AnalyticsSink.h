#pragma once
// Our own analytics service: every event is appended at once (opened, written, flushed, closed) as
// one JSON line to the event log, so a crash loses nothing already sent:
//   {"time": "2026-12-22T21:00:00", "event": "StartLevel", "params": {"Level": "1"}}
// A write that fails logs one line to the app log and is dropped; nothing is thrown.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

class AnalyticsSink {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* FileName = "events.jsonl";

    // now gives the local date-time stamped on each event.
    AnalyticsSink(std::filesystem::path eventLog, std::function<engine::DateTime()> now);

    // True when the line reached the file.
    bool Send(const std::string& event, const Params& params = {});
    // The line Send writes (without its newline).
    static std::string Line(engine::DateTime time, const std::string& event, const Params& params);

    const std::filesystem::path& EventLog() const { return eventLog; }

private:
    std::filesystem::path eventLog;
    std::function<engine::DateTime()> now;
};
