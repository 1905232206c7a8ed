#pragma once
// Our own analytics service: every event is appended at once (opened, written, flushed, closed) as
// one JSON line to the event log, so a crash loses nothing already sent:
//   {"time": "2026-12-22T21:00:00", "event": "StartLevel", "params": {"Level": "1"}}
// A write that fails logs one line to the app log and is dropped; nothing is thrown.
// Where files live only in memory (the browser), the lines go to a given output instead, which
// keeps them until they are moved somewhere lasting.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

class AnalyticsSink {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    // Takes one line with its newline; false when it could not.
    using LineOut = std::function<bool(const std::string& line)>;
    static constexpr const char* FileName = "events.jsonl";

    // now gives the local date-time stamped on each event.
    AnalyticsSink(std::filesystem::path eventLog, std::function<engine::DateTime()> now);
    AnalyticsSink(LineOut out, std::function<engine::DateTime()> now);

    // True when the line reached the file.
    bool Send(const std::string& event, const Params& params = {});
    // The line Send writes (without its newline).
    static std::string Line(engine::DateTime time, const std::string& event, const Params& params);

    const std::filesystem::path& EventLog() const { return eventLog; }

private:
    std::filesystem::path eventLog;
    std::function<engine::DateTime()> now;
    LineOut out;
};
