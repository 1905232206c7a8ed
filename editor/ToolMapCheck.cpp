// The author's check: is the grid as it stands solvable, how hard is it, do the recorded steps win.
#include <algorithm>
#include <cstdio>

#include "editor/ToolMap.h"
#include "engine/Log.h"
#include "solver/Solver.h"

namespace {

std::string Percent(double chance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", chance * 100);
    return text;
}

std::string StepsText(const std::vector<IndexHelp>& steps) {
    std::string text;
    for (const IndexHelp& s : steps) {
        if (!text.empty()) text += ", ";
        text += "(" + std::to_string(s.index.row) + ", " + std::to_string(s.index.column) + ") " + DirectionName(s.dir);
    }
    return text;
}

void LogGrade(Solver& solver) {
    const Grade g = solver.GradeLevel();
    engine::Log::Info("Check: " + std::to_string(g.solutions) + (g.complete ? "" : " or more") + " solutions; " +
                      std::to_string(g.winningMovesAtStart) + " of " + std::to_string(g.movesAtStart) +
                      " first moves can still win; random play wins " + Percent(g.randomSuccess) + " of " +
                      std::to_string(g.playouts) + " playouts");
}

// Removed rows are saved as blank steps, which the hint reader skips; the replay skips them too.
void LogReplay(const CompactBoard& board, std::vector<IndexHelp> steps) {
    const auto blanks = std::count_if(steps.begin(), steps.end(), [](const IndexHelp& s) { return s.IsBlank(); });
    std::erase_if(steps, [](const IndexHelp& s) { return s.IsBlank(); });
    if (steps.empty()) {
        engine::Log::Info("Check: no steps recorded");
        return;
    }
    const ReplayResult replay = Solver::Replay(board, steps);
    engine::Log::Info(std::string("Check: the recorded steps ") +
                      (replay.won ? "play to a win" : "do not win: " + replay.fault));
    if (blanks > 0)
        engine::Log::Info("Check: " + std::to_string(blanks) + " removed step row(s) are saved as blank steps");
}

}  // namespace

void ToolMap::Btn_Check() {
    if (grids.empty()) {
        engine::Log::Warning("Check: no grid; press CreateMap first");
        return;
    }
    const Level level = GridLevel(0, row, column);
    auto board = CompactBoard::FromLevel(level);
    if (!board) {
        engine::Log::Warning("Check: " + board.Error());
        return;
    }
    if (board.Value().BlockCount() == 0) {
        engine::Log::Warning("Check: the grid has no block to play");
        return;
    }
    Solver solver(board.Value());
    const SolveResult solved = solver.Solve();
    if (solved.verdict == SolveResult::Verdict::solved) {
        engine::Log::Info("Check: solvable in " + std::to_string(solved.solution.size()) +
                          " moves: " + StepsText(solved.solution));
        LogGrade(solver);
    } else {
        engine::Log::Warning(std::string("Check: ") +
                             (solved.verdict == SolveResult::Verdict::gaveUp ? "the solver gave up" : "not solvable") +
                             " after " + std::to_string(solved.statesExplored) + " positions");
    }
    LogReplay(board.Value(), level.listHelp);
}
