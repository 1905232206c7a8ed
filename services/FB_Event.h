#pragma once
// The analytics logger held by the app hub: each operation sends one event at once, a bare name or
// a name with one text parameter. Level numbers are one-based decimal text ("1" for index 0).
#include <string>

#include "services/AnalyticsSink.h"

class FB_Event {
public:
    explicit FB_Event(AnalyticsSink sink) : sink(std::move(sink)) {}

    void Init() {}
    void LogEventGame(const std::string& sName);
    void LogLevelStart(const std::string& sName);
    void LogLevelWin(const std::string& sName);
    void LogEventRate(int number);
    void LogNameScene(const std::string& mode, const std::string& level);
    void LogLevelLose(const std::string& sName);

    const AnalyticsSink& Sink() const { return sink; }

private:
    AnalyticsSink sink;
};
