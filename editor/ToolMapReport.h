#pragma once
// What one of the map tool's actions said, shown on its screen as well as in the log: every log line
// written while the report is alive, in the text widget given, coloured by the worst of them.
#include <string>

#include "engine/Log.h"
#include "engine/Text.h"

class ToolMapReport {
public:
    static constexpr engine::Color kGood = engine::Color::FromRgb(0x9be8b4);
    static constexpr engine::Color kWarning = engine::Color::FromRgb(0xffcf6e);
    static constexpr engine::Color kError = engine::Color::FromRgb(0xff8a80);

    // title heads the text ("Save", "Check"); a null widget only logs.
    ToolMapReport(engine::Text* status, std::string title);
    ~ToolMapReport();
    ToolMapReport(const ToolMapReport&) = delete;
    ToolMapReport& operator=(const ToolMapReport&) = delete;

private:
    engine::Text* status;
    std::string text;
    engine::LogLevel worst = engine::LogLevel::Info;
    int listener = -1;
};
