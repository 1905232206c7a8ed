/*
 * Checks a data folder's levels and collects a line of text for each fault found. Run reads the
 * level files in order, puts each one that parses through CheckLevel, and keeps the parsed levels
 * to compare with the packed list. After the files it looks for level files behind a gap and for
 * help texts that point past the last level. A fault in one file does not stop the others from
 * being checked, while CheckLevel itself ends at the first fault of its level.
 */
#include "app/levels/LevelCheck.h"

#include <filesystem>
#include <map>

#include "rules/HelpJson.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "solver/Solver.h"

namespace {

// N of a file named Level_N.json (N in plain decimal), else 0.
int FileNumber(const std::string& name) {
    const std::string head = "Level_", tail = ".json";
    // The size test demands at least one character between head and tail, so "Level_.json" gives 0
    // and digits[0] below exists.
    if (name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0) {
        return 0;
    }
    const std::string digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    // Nine digits are at most 999999999, which fits an int, so stoi cannot overflow. A leading
    // zero is refused: "Level_12.json" gives 12, "Level_012.json" gives 0.
    if (digits.size() > 9 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

// Level files past a gap would never be loaded: name them.
void FindStrays(const std::string& resourcesDir, int count, LevelCheck::Report& report) {
    // With an error code the iterator does not throw for a missing folder; the loop then has no
    // entries.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(resourcesDir + "/" + LevelList::kPackFolder, ec)) {
        // The count stops at the first gap. With files 1, 2 and 4 it is 2, file 3 is the missing
        // one, and 4 > 3 is reported.
        if (FileNumber(entry.path().filename().string()) > count + 1) {
            report.faults.push_back(entry.path().string() + ": follows a gap, Level_" + std::to_string(count + 1) +
                                    ".json is missing; it is never loaded");
        }
    }
}

// Reports at most one fault: the list does not load, its length differs, or the first level that
// differs from its file.
void CheckPacked(const std::string& resourcesDir, const std::vector<Level>& levels, LevelCheck::Report& report) {
    const std::string path = resourcesDir + "/" + LevelList::kPackedPath;
    if (!std::filesystem::exists(path)) return;
    auto packed = LevelList::LoadPacked(resourcesDir);
    std::string fault;
    if (!packed) {
        fault = packed.Error();
    } else if (packed.Value().levels.size() != levels.size()) {
        fault = path + ": holds " + std::to_string(packed.Value().levels.size()) + " levels, the files " +
                std::to_string(levels.size());
    } else {
        for (std::size_t i = 0; i < levels.size() && fault.empty(); ++i) {
            if (!(packed.Value().levels[i] == levels[i])) {
                fault = path + ": level index " + std::to_string(i) + " differs from its file";
            }
        }
    }
    if (!fault.empty()) report.faults.push_back(fault + "; run `frostline-levels pack`");
}

void CheckHelp(const std::string& resourcesDir, int levelCount, LevelCheck::Report& report) {
    const std::string path = resourcesDir + "/" + HelpJson::kPath;
    if (!std::filesystem::exists(path)) return;
    auto help = HelpJson::ReadFile(path);
    if (!help) {
        report.faults.push_back(help.Error());
        return;
    }
    for (const InfoHelp& info : help.Value().levelHelp) {
        // Help texts use level indexes from 0, so with 10 levels index 9 is the last valid one and
        // 10 is a fault.
        if (info.level >= levelCount) {
            report.faults.push_back(path + ": a help text for level index " + std::to_string(info.level) +
                                    ", beyond the " + std::to_string(levelCount) + " levels");
        }
    }
}

// The board keeps the last entry for a cell and drops the others unseen: name the second one.
std::string RepeatedCell(const Level& level) {
    std::map<std::pair<int, int>, std::size_t> first;
    for (std::size_t i = 0; i < level.listItem.size(); ++i) {
        const ItemIfo& item = level.listItem[i];
        // Entries with id 0 are passed over, so they may share a cell with another entry.
        if (item.id == 0) continue;
        // emplace does not replace an existing entry, so on a repeat `at` still holds the first
        // position. If entries 3 and 7 share a cell, the message names 7 as the repeat and 3 as
        // the first.
        const auto [at, added] = first.emplace(std::pair(item.index.row, item.index.column), i);
        if (!added) {
            return "listItem[" + std::to_string(i) + "]: cell (" + std::to_string(item.index.row) + ", " +
                   std::to_string(item.index.column) + ") is listed twice, first at listItem[" +
                   std::to_string(at->second) + "]";
        }
    }
    return "";
}

}  // namespace

// The order matters: repeated cells are looked for in the raw list, the solver needs a board that
// was built, and the stored solution is replayed only once the level is known to be solvable.
std::string LevelCheck::CheckLevel(const Level& level) {
    if (std::string repeated = RepeatedCell(level); !repeated.empty()) return repeated;
    auto board = CompactBoard::FromLevel(level);
    if (!board) return board.Error();
    if (board.Value().BlockCount() == 0) return "has no block to play";
    const SolveResult solved = Solver(board.Value()).Solve();
    if (solved.verdict == SolveResult::Verdict::unsolvable) return "cannot be solved";
    // Giving up proves nothing either way, but a level not shown to be solvable does not pass.
    if (solved.verdict == SolveResult::Verdict::gaveUp) {
        return "the solver gave up after " + std::to_string(solved.statesExplored) + " positions";
    }
    // The solver finds its own way to win, which says nothing about the stored moves, so these are
    // played separately from the start position.
    const ReplayResult replay = Solver::Replay(board.Value(), level.listHelp);
    return replay.won ? "" : "stored solution: " + replay.fault;
}

LevelCheck::Report LevelCheck::Run(const std::string& resourcesDir) {
    Report report;
    report.total = LevelList::CountLevelFiles(resourcesDir);
    std::vector<Level> levels;
    for (int n = 1; n <= report.total; ++n) {
        const std::string path = LevelList::LevelFilePath(resourcesDir, n);
        auto level = LevelJson::ReadFile(path);
        std::string fault = level ? CheckLevel(level.Value()) : level.Error();
        if (fault.empty()) {
            ++report.passed;
        } else {
            // CheckLevel does not know the file, so its path is added here; a read error is passed
            // on as it is.
            report.faults.push_back(level ? path + ": " + fault : fault);
        }
        // Moved only after the check has used it. A level with a fault is kept as well, since the
        // packed list is compared with what the files hold.
        if (level) levels.push_back(std::move(level).Value());
    }
    FindStrays(resourcesDir, report.total, report);
    // The comparison goes by position. If one file did not parse, the later levels would each be
    // compared with the wrong entry, so it is left out.
    if (static_cast<int>(levels.size()) == report.total) CheckPacked(resourcesDir, levels, report);
    CheckHelp(resourcesDir, report.total, report);
    return report;
}
