// The level readers: one record, the packed list, and the replay of a record's stored solution.
#include <regex>

#include <nlohmann/json.hpp>

#include "rules/JsonFields.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "solver/CompactBoard.h"
#include "solver/Solver.h"
#include "tests/fuzz/fuzz_check.h"

namespace fuzz {
namespace {

using Json = nlohmann::json;

const std::string kLevelFile = "Files/Pack1/Level_7.json";
const std::string kPackedFile = "Files/levels.json";

// Accepts "row", "listItem[2]" and "listItem[2].index.row"; a field after the dot needs an index
// before it.
const char* const kRecordPath =
    R"((level|row|column|listItem|listHelp)(\[\d+\](\.(id|dir|index(\.(row|column))?))?)?)";

bool IsRecordPath(const std::string& path) {
    static const std::regex pattern(std::string("document|") + kRecordPath);
    return std::regex_match(path, pattern);
}

// A record's path follows its place in the list: "levels[4]" and "levels[4].listItem[2].id" match,
// "levels.row" does not.
bool IsPackedPath(const std::string& path) {
    static const std::regex pattern(std::string(R"(document|levels|levels\[\d+\](\.)") + kRecordPath + ")?");
    return std::regex_match(path, pattern);
}

bool Parses(const std::string& text, Json& doc) {
    std::string error;
    return JsonFields::Parse(text, doc, error);
}

// The fields a reader takes from a record, as they stand in the document (other keys are ignored).
Json KnownFields(const Json& record) {
    auto index = [](const Json& owner) {
        const Json& i = owner.at("index");
        return Json{{"row", i.at("row")}, {"column", i.at("column")}};
    };
    // Both start as arrays because an empty list must compare equal to [], not to null.
    Json items = Json::array(), steps = Json::array();
    for (const Json& item : record.at("listItem")) items.push_back({{"id", item.at("id")}, {"index", index(item)}});
    // A record may lack listHelp. It is then expected back as an empty list, so the writer has to
    // write the key even with no steps.
    if (record.contains("listHelp"))
        for (const Json& step : record.at("listHelp")) steps.push_back({{"index", index(step)}, {"dir", step.at("dir")}});
    return {{"level", record.at("level")}, {"row", record.at("row")}, {"column", record.at("column")},
            {"listItem", items}, {"listHelp", steps}};
}

Json Reparsed(const std::string& text) {
    Json doc;
    Parses(text, doc);
    return doc;
}

}  // namespace

void LevelRecord(const std::string& input) {
    const Result<Level> read = LevelJson::Read(input, kLevelFile);
    Json doc;
    const bool json = Parses(input, doc);
    if (!read) {
        FUZZ_EXPECT(NamesFileAndFault(read.Error(), kLevelFile, json, IsRecordPath),
                    "an unhelpful error: " + read.Error());
        return;
    }
    FUZZ_EXPECT(json, "a text that is not JSON was read as a record");
    const std::string written = LevelJson::Write(read.Value());
    // Comparing with the input's own document catches a field that was misread; the second read
    // below catches a writer and reader that disagree.
    FUZZ_EXPECT(Reparsed(written) == KnownFields(doc), "written back differently: " + written);
    const Result<Level> again = LevelJson::Read(written, kLevelFile);
    FUZZ_EXPECT(again && again.Value() == read.Value(), "what was written does not read back: " + written);
}

void PackedList(const std::string& input) {
    const Result<DataScriptTable> read = LevelList::ReadPacked(input, kPackedFile);
    Json doc;
    const bool json = Parses(input, doc);
    if (!read) {
        FUZZ_EXPECT(NamesFileAndFault(read.Error(), kPackedFile, json, IsPackedPath),
                    "an unhelpful error: " + read.Error());
        return;
    }
    FUZZ_EXPECT(json, "a text that is not JSON was read as a level list");
    const Json& list = doc.at("levels");
    // Has to come before the loop, which uses one index for both lists.
    FUZZ_EXPECT(list.size() == read.Value().levels.size(), "records lost or added");
    for (std::size_t i = 0; i < list.size(); ++i) {
        FUZZ_EXPECT(Reparsed(LevelJson::Write(read.Value().levels[i])) == KnownFields(list[i]),
                    "record " + std::to_string(i) + " read or written back differently");
    }
    const std::string written = LevelList::WritePacked(read.Value());
    const Result<DataScriptTable> again = LevelList::ReadPacked(written, kPackedFile);
    FUZZ_EXPECT(again && again.Value().levels == read.Value().levels, "what was written does not read back");
}

// A record's stored solution played from the start: the verdict is consistent with itself, with the
// steps before the one it blames, and with the solver.
void LevelReplay(const std::string& input) {
    const Result<Level> read = LevelJson::Read(input, kLevelFile);
    // Refusals are left to LevelRecord, which checks the error's wording for the same reader.
    if (!read) return;
    const Level& level = read.Value();
    const Result<CompactBoard> board = CompactBoard::FromLevel(level);
    // A record can be readable and still make no board; that passes as long as a reason is given.
    if (!board) {
        FUZZ_EXPECT(!board.Error().empty(), "a board refused without a reason");
        return;
    }
    const ReplayResult replay = Solver::Replay(board.Value(), level.listHelp);
    const int steps = static_cast<int>(level.listHelp.size());
    FUZZ_EXPECT(replay.won == replay.fault.empty(), "won, yet a fault: " + replay.fault);
    // -1 means no step is blamed, so five steps allow -1 to 4.
    FUZZ_EXPECT(replay.failedStep >= -1 && replay.failedStep < steps, "blames a step that does not exist");
    if (replay.failedStep >= 0) {
        // The index counts from 0 and the text from 1: failedStep 2 must read "step 3 ". The
        // closing space keeps "step 1" from matching "step 12".
        FUZZ_EXPECT(replay.fault.starts_with("step " + std::to_string(replay.failedStep + 1) + " "),
                    "the fault does not name its step: " + replay.fault);
        // Holds the steps before the blamed one: for failedStep 2, steps 0 and 1. They need not
        // win, but none of them may be blamed, or the replay named the wrong step.
        const std::vector<IndexHelp> before(level.listHelp.begin(), level.listHelp.begin() + replay.failedStep);
        const ReplayResult prefix = Solver::Replay(board.Value(), before);
        FUZZ_EXPECT(prefix.failedStep == -1, "the steps before the blamed one fail too: " + prefix.fault);
    }
    if (replay.won) {
        SolveOptions options;
        // Keeps the search small for each input. A result that is neither solved nor unsolvable
        // passes without further checks.
        options.maxStates = 20000;
        const SolveResult solved = Solver(board.Value()).Solve(options);
        // The stored steps have just won from this same board, so a solution is known to exist.
        FUZZ_EXPECT(solved.verdict != SolveResult::Verdict::unsolvable, "a won level called unsolvable");
        if (solved.verdict == SolveResult::Verdict::solved) {
            // The solver may find another way to win than the stored one, so its steps are
            // replayed rather than compared.
            const ReplayResult found = Solver::Replay(board.Value(), solved.solution);
            FUZZ_EXPECT(found.won, "the solver's own solution does not win: " + found.fault);
        }
    }
}

}  // namespace fuzz
