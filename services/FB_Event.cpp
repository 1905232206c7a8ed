/*
 * Forwards each call straight to the sink as one event and keeps no state between calls; a rating
 * becomes decimal text first, as parameter values here are texts.
 */
#include "services/FB_Event.h"

void FB_Event::LogEventGame(const std::string& sName) { sink.Send(sName); }

void FB_Event::LogLevelStart(const std::string& sName) { sink.Send("StartLevel", {{"Level", sName}}); }

void FB_Event::LogLevelWin(const std::string& sName) { sink.Send("Complete", {{"Level", sName}}); }

void FB_Event::LogEventRate(int number) { sink.Send("Rate", {{"Level", std::to_string(number)}}); }

void FB_Event::LogNameScene(const std::string& mode, const std::string& level) {
    sink.Send(mode, {{"Name_", level}});
}

void FB_Event::LogLevelLose(const std::string& sName) { sink.Send(sName); }
