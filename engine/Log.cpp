/*
 * Sends each message to stderr, to an open log file and to the registered listeners, in that
 * order. All calls share one state object, so the file, the stderr switch and the listeners apply
 * to the whole process. Writing to the file alone skips the other two, and does nothing while no
 * file is open.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace engine {

namespace {

struct LogState {
    std::ofstream file;
    bool toStderr = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The explicit length is needed because a string_view need not end in a zero byte.
    if (s.toStderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
    ToFile(level, message);
    for (auto& [id, fn] : s.listeners) fn(level, message);
}

void Log::ToFile(LogLevel level, std::string_view message) {
    LogState& s = State();
    if (!s.file.is_open()) return;
    s.file << Prefix(level) << message << '\n';
    // Flushing after each line keeps it out of the stream's buffer, where a crash would lose it.
    s.file.flush();
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    // Opening a stream that is already open fails, so the previous file is closed first; if the
    // new one cannot be opened, file logging stays off.
    s.file.close();
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) {
        std::fprintf(stderr, "error: cannot open the log file %s\n", path.c_str());
        return false;
    }
    return true;
}

void Log::CloseFile() { State().file.close(); }

void Log::SetStderr(bool enabled) { State().toStderr = enabled; }

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Ids only grow, and the map is ordered by id, so listeners run in the order they were added.
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

}  // namespace engine
