// The analytics logger over our own event log: one JSON line per event, written at once.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "services/FB_Event.h"
#include "store_temp_folder.h"

namespace {

const engine::DateTime kAt = engine::DateTime::FromFields(2026, 12, 22, 21, 5, 9);

// The newline that ends the last event adds no empty line, so the size of the result is the number
// of events written.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::istringstream in(ReadAll(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Collects the app log's lines and gives the sink a clock that returns now, so a test moves time
// by assigning to it. The log listener holds this and has to be removed before the fixture goes.
class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        logId = engine::Log::AddListener([this](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
    }
    ~AnalyticsTest() override { engine::Log::RemoveListener(logId); }
    FB_Event Logger(const std::filesystem::path& file) {
        // The time is read through the fixture at each event rather than once here, so changing
        // now affects a logger that already exists.
        return FB_Event(AnalyticsSink(file, [this] { return now; }));
    }

    // Has to stay above file, whose initialiser uses it.
    TempFolder folder;
    std::filesystem::path file = folder / AnalyticsSink::FileName;
    engine::DateTime now = kAt;
    std::vector<std::string> log;
    int logId = 0;
};

TEST_F(AnalyticsTest, ANormalRunLogsItsEventsInOrderEachWrittenAtOnce) {
    FB_Event events = Logger(file);
    events.LogEventGame("StartGame");
    EXPECT_EQ(Lines(file).size(), 1u) << "on disk before the next event";
    events.LogLevelStart("1");
    // 21:05:09 plus 42 s gives the 21:05:51 of the last two lines.
    now = now + engine::TimeSpan::FromSeconds(42);
    events.LogLevelWin("1");
    events.LogEventGame("Share Game");

    const std::vector<std::string> expected = {
        R"({"time": "2026-12-22T21:05:09", "event": "StartGame", "params": {}})",
        R"({"time": "2026-12-22T21:05:09", "event": "StartLevel", "params": {"Level": "1"}})",
        R"({"time": "2026-12-22T21:05:51", "event": "Complete", "params": {"Level": "1"}})",
        R"({"time": "2026-12-22T21:05:51", "event": "Share Game", "params": {}})",
    };
    EXPECT_EQ(Lines(file), expected);
    // Successful writes leave the app log alone; it is for failures.
    EXPECT_TRUE(log.empty());
}

TEST_F(AnalyticsTest, ALineOutputTakesTheSameLinesAndNoFileIsWritten) {
    std::string kept;
    // What the output answers for each line: true means taken, false makes the sink report the
    // event as lost in one app log line.
    bool takes = true;
    FB_Event events(AnalyticsSink([&](const std::string& line) { kept += line; return takes; }, [this] { return now; }));
    events.LogLevelStart("1");
    events.LogEventGame("Share Game");
    // The sink adds the line end itself, so the output gets each event complete with its newline.
    EXPECT_EQ(kept, R"({"time": "2026-12-22T21:05:09", "event": "StartLevel", "params": {"Level": "1"}})" "\n"
                    R"({"time": "2026-12-22T21:05:09", "event": "Share Game", "params": {}})" "\n");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(log.empty());
    takes = false;
    events.LogEventGame("Lost");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnalyticsTest, TheOtherOperationsSendTheirNamesAndParameters) {
    FB_Event events = Logger(file);
    events.Init();
    events.LogEventRate(3);
    events.LogNameScene("Home", "12");
    events.LogLevelLose("Lose");
    // Four calls but three lines, since Init writes none. The rate goes out as the text "3", and
    // LogLevelLose uses its argument as the event name. The empty params need json::object(),
    // because empty braces would make a JSON null.
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"Rate", {{"Level", "3"}}}, {"Home", {{"Name_", "12"}}}, {"Lose", nlohmann::json::object()}};
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["event"], expected[i].first);
        EXPECT_EQ(line["params"], expected[i].second);
    }
}

TEST_F(AnalyticsTest, NamesWithQuotesAndBadBytesStillMakeOneValidJsonLine) {
    FB_Event events = Logger(file);
    events.LogEventGame("say \"hi\"\nnow");
    // These two bytes are not valid UTF-8. Only the validity of the resulting line is checked, not
    // what stands in for them.
    events.LogLevelStart(std::string("\xff\xfe", 2));
    const std::vector<std::string> lines = Lines(file);
    // The raw line break inside the first name has to be escaped, or it would split that event and
    // give three lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "say \"hi\"\nnow");
    EXPECT_TRUE(nlohmann::json::accept(lines[1]));
}

TEST_F(AnalyticsTest, EventsAreAppendedToAnEarlierRunsLog) {
    WriteAll(file, "{\"time\": \"2026-01-01T00:00:00\", \"event\": \"StartGame\", \"params\": {}}\n");
    Logger(file).LogEventGame("StartGame");
    // A count of 2 shows that opening the log kept the earlier line instead of truncating it.
    EXPECT_EQ(Lines(file).size(), 2u);
}

TEST_F(AnalyticsTest, AFailedWriteLogsOneLineNamingTheFileAndTheGameGoesOn) {
    // Two ways to fail: a file in a folder that does not exist, and a path that is itself a
    // folder.
    const std::vector<std::filesystem::path> unwritable = {folder / "missing" / "events.jsonl", folder.path};
    for (const auto& path : unwritable) {
        // Each path must account for exactly one line of its own.
        log.clear();
        AnalyticsSink sink(path, [this] { return now; });
        EXPECT_FALSE(sink.Send("StartGame")) << path;
        ASSERT_EQ(log.size(), 1u) << path;
        EXPECT_NE(log[0].find(path.string()), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("StartGame"), std::string::npos) << log[0];
    }
    FB_Event events = Logger(folder / "missing" / "events.jsonl");
    events.LogLevelStart("1");
    events.LogLevelWin("1");
    // The sink does not create the missing folder, and the failed calls above return normally.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
