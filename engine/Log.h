#pragma once
// The app log: every line goes to stderr and, once opened, to the app log file. Listeners see every
// line too (tests use them to check that a fault was reported).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    // To the app log file alone: for a line the caller shows the user in its own words.
    static void ToFile(LogLevel level, std::string_view message);

    // Appends to path; false (with a line on stderr) when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static void SetStderr(bool enabled);

    using Listener = std::function<void(LogLevel, std::string_view)>;
    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
