/*
 * Turns an event into one JSON line and hands it to the output function if one was given, else
 * appends it to the log file. Send reports failure by its result and a warning, and keeps no copy
 * to retry.
 */
#include "services/AnalyticsSink.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {

// Bad UTF-8 is replaced rather than thrown about.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

AnalyticsSink::AnalyticsSink(std::filesystem::path log, std::function<engine::DateTime()> clock)
    : eventLog(std::move(log)), now(std::move(clock)) {}

AnalyticsSink::AnalyticsSink(LineOut lineOut, std::function<engine::DateTime()> clock)
    : now(std::move(clock)), out(std::move(lineOut)) {}

// Parameters are written in the order given, and a repeated key is written again, not merged.
std::string AnalyticsSink::Line(engine::DateTime time, const std::string& event, const Params& params) {
    std::string line = "{\"time\": " + Quoted(time.Format()) + ", \"event\": " + Quoted(event) + ", \"params\": {";
    for (size_t i = 0; i < params.size(); ++i)
        line += (i ? ", " : "") + Quoted(params[i].first) + ": " + Quoted(params[i].second);
    return line + "}}";
}

bool AnalyticsSink::Send(const std::string& event, const Params& params) {
    // Without a clock the event is stamped with a default DateTime.
    std::string line = Line(now ? now() : engine::DateTime(), event, params);
    line += '\n';
    if (out) {
        if (out(line)) return true;
        engine::Log::Warning("cannot keep the event \"" + event + "\"");
        return false;
    }
    // Cleared so that an error left by an earlier call isn't reported as the reason here.
    errno = 0;
    // Binary mode keeps the line end a single "\n" on Windows too.
    std::ofstream file(eventLog, std::ios::app | std::ios::binary);
    if (file) {
        file << line;
        // Flushing pushes the buffered line out now, so a failed write shows in the stream state
        // tested below. A failed open reaches the same test.
        file.flush();
    }
    if (file) return true;
    const std::string reason = errno ? std::strerror(errno) : "write failed";
    engine::Log::Warning(eventLog.string() + ": cannot write the event \"" + event + "\" (" + reason + ")");
    return false;
}
