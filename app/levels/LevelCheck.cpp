#include "app/levels/LevelCheck.h"

#include <filesystem>
#include <regex>

#include "board/LevelJson.h"
#include "board/LevelList.h"
#include "solver/Solver.h"

namespace {

// Level files past a gap would never be loaded: name them.
void FindStrays(const std::string& resourcesDir, int count, LevelCheck::Report& report) {
    std::error_code ec;
    const std::regex name("Level_([1-9][0-9]{0,8})\\.json");
    for (const auto& entry : std::filesystem::directory_iterator(resourcesDir + "/" + LevelList::kPackFolder, ec)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name) && std::stoi(m[1]) > count + 1) {
            report.faults.push_back(entry.path().string() + ": follows a gap, Level_" + std::to_string(count + 1) +
                                    ".json is missing; it is never loaded");
        }
    }
}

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

}  // namespace

std::string LevelCheck::CheckLevel(const Level& level) {
    auto board = CompactBoard::FromLevel(level);
    if (!board) return board.Error();
    if (board.Value().BlockCount() == 0) return "has no block to play";
    const SolveResult solved = Solver(board.Value()).Solve();
    if (solved.verdict == SolveResult::Verdict::unsolvable) return "cannot be solved";
    if (solved.verdict == SolveResult::Verdict::gaveUp) {
        return "the solver gave up after " + std::to_string(solved.statesExplored) + " positions";
    }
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
            report.faults.push_back(level ? path + ": " + fault : fault);
        }
        if (level) levels.push_back(std::move(level).Value());
    }
    FindStrays(resourcesDir, report.total, report);
    if (static_cast<int>(levels.size()) == report.total) CheckPacked(resourcesDir, levels, report);
    return report;
}
