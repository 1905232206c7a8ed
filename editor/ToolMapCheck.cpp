// The author's check: is the grid as it stands solvable, how hard is it, do the recorded steps win.
#include <cstdio>

#include "editor/ToolMap.h"
#include "editor/ToolMapReport.h"
#include "engine/Log.h"
#include "solver/Solver.h"

namespace {

// Takes a fraction: 0.125 becomes "12.5%".
std::string Percent(double chance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", chance * 100);
    return text;
}

std::string StepsText(const std::vector<IndexHelp>& steps) {
    std::string text;
    for (const IndexHelp& s : steps) {
        if (!text.empty()) text += ", ";
        text += '(';
        text += std::to_string(s.index.row);
        text += ", ";
        text += std::to_string(s.index.column);
        text += ") ";
        text += DirectionName(s.dir);
    }
    return text;
}

void LogGrade(Solver& solver) {
    // When complete is false the solution count is only a lower bound, hence "or more".
    const Grade g = solver.GradeLevel();
    engine::Log::Info("Check: " + std::to_string(g.solutions) + (g.complete ? "" : " or more") + " solutions; " +
                      std::to_string(g.winningMovesAtStart) + " of " + std::to_string(g.movesAtStart) +
                      " first moves can still win; random play wins " + Percent(g.randomSuccess) + " of " +
                      std::to_string(g.playouts) + " playouts");
}

// Replays the rows as they stand; removed rows (saved as blank steps, which the hint reader skips)
// are left out. A row at (0, 0) towards left reads as blank too, and the replay says so.
void LogReplay(const CompactBoard& board, const std::vector<engine::Ref<ItemHelp>>& rows) {
    std::vector<IndexHelp> steps;
    // Takes the live rows in the order they were marked and reads each direction from its toggles
    // as they are now.
    for (const auto& row : rows)
        if (row.Alive()) steps.emplace_back(row->index, row->Dir());
    if (steps.empty()) {
        engine::Log::Info("Check: no steps recorded");
        return;
    }
    const ReplayResult replay = Solver::Replay(board, steps);
    engine::Log::Info(std::string("Check: the recorded steps ") +
                      (replay.won ? "play to a win" : "do not win: " + replay.fault));
    // Each row not replayed is a removed one: 5 slots with 3 live rows give 2. With no live row at
    // all the return above comes first, so no count is logged.
    if (const size_t removed = rows.size() - steps.size(); removed > 0)
        engine::Log::Info("Check: " + std::to_string(removed) + " removed step row(s) are saved as blank steps");
}

}  // namespace

// Works on the grid and the size it was made with, not on what the size inputs now say. Each early
// return still shows its message, because the report writes to txtStatus when it is destroyed.
void ToolMap::Btn_Check() {
    ToolMapReport report(txtStatus, "Check");
    if (grids.empty()) {
        engine::Log::Warning("Check: no grid; press CreateMap first");
        return;
    }
    // The number 0 only fills the record; nothing here is saved under it.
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
    // LogGrade reuses this solver, and only after a solved verdict. The replay needs just the
    // board, so the recorded steps are tested even when the solver gave up or found no solution.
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
    LogReplay(board.Value(), listItemHelp);
}
