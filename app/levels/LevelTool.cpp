/*
 * Runs the commands on level files and turns each outcome into text and an exit status. Statistics
 * and packing first load the numbered files through one shared loader and return its status at
 * once if it fails, so they work on a full table or not at all; checking leaves the walk over the
 * files to LevelCheck. Solving takes a single file, builds a board from it, and uses that same
 * board for the search, the grading and the replay of the stored solution. Nothing is kept between
 * calls.
 */
#include "app/levels/LevelTool.h"

#include <cstdio>

#include "app/levels/LevelCheck.h"
#include "app/levels/LevelStats.h"
#include "rules/LevelJson.h"
#include "rules/LevelList.h"

namespace {

// Level 1's path stands for the whole set: counting ends at the first gap, so without that file
// there are no levels.
std::string NoLevels(const std::string& resourcesDir) {
    return "no level files: " + LevelList::LevelFilePath(resourcesDir, 1) + " does not exist\n";
}

void PrintStep(std::ostream& out, int i, const IndexHelp& step) {
    out << "  " << i + 1 << ". row " << step.index.row << ", column " << step.index.column << ", "
        << DirectionName(step.dir) << "\n";
}

std::string Percent(double chance) {
    char text[32];
    // A chance is a fraction, so 0.125 prints as "12.50%"; snprintf cuts a text that is too long
    // for the buffer.
    std::snprintf(text, sizeof text, "%.2f%%", chance * 100);
    return text;
}

// Every level file, Level_1 up to the first gap; the exit status on failure, else 0.
int LoadLevelFiles(const std::string& resourcesDir, std::ostream& out, DataScriptTable& table) {
    const int count = LevelList::CountLevelFiles(resourcesDir);
    // Tested before loading, so that an empty folder gives status 1 and a file that fails to load
    // gives 2.
    if (count == 0) {
        out << NoLevels(resourcesDir);
        return 1;
    }
    auto files = LevelList::LoadFiles(resourcesDir, count);
    if (!files) {
        out << files.Error() << "\n";
        return 2;
    }
    table = std::move(files).Value();
    return 0;
}

}  // namespace

int LevelTool::Check(const std::string& resourcesDir, std::ostream& out) {
    const LevelCheck::Report report = LevelCheck::Run(resourcesDir);
    // Without this test an empty folder would be reported as "0/0 levels pass".
    if (report.total == 0) {
        out << NoLevels(resourcesDir);
        return 1;
    }
    for (const std::string& fault : report.faults) out << fault << "\n";
    out << report.passed << "/" << report.total << " levels pass\n";
    return report.Ok() ? 0 : 1;
}

int LevelTool::Solve(const std::string& file, std::ostream& out, std::ostream& err) {
    auto level = LevelJson::ReadFile(file);
    if (!level) {
        err << level.Error() << "\n";
        return 2;
    }
    // A file that was read but cannot be put on a board is the level's fault: status 1, where an
    // unreadable file gives 2.
    auto board = CompactBoard::FromLevel(level.Value());
    if (!board) {
        err << file << ": " << board.Error() << "\n";
        return 1;
    }
    Solver solver(board.Value());
    const SolveResult result = solver.Solve();
    if (result.verdict != SolveResult::Verdict::solved) {
        err << file << ": " << (result.verdict == SolveResult::Verdict::gaveUp ? "gave up" : "no solution")
            << " after " << result.statesExplored << " positions\n";
        return 1;
    }
    out << file << ": solved, " << result.solution.size() << " moves\n";
    for (std::size_t i = 0; i < result.solution.size(); ++i) PrintStep(out, static_cast<int>(i), result.solution[i]);
    // Grading comes after a win was found, so an unsolvable level never gets here. When the grade
    // is not complete, the solution count is printed as a lower bound and the exact chance is left
    // out.
    const Grade g = solver.GradeLevel();
    out << "solutions: " << g.solutions << (g.complete ? "" : " or more") << "\n"
        << "positions: " << g.statesExplored << ", dead ends " << g.deadEnds << ", lost " << g.losingStates << "\n"
        << "first moves: " << g.movesAtStart << ", of which " << g.winningMovesAtStart << " can still win\n"
        << "distinct solutions: " << (g.distinctCapped ? "at least " : "") << g.distinctSolutions << "\n"
        << "random play wins: " << Percent(g.randomSuccess) << " of " << g.playouts << " playouts";
    if (g.complete) out << " (exactly " << Percent(g.randomSuccessExact) << ")";
    out << "\nmechanics: " << LevelStats::MechanicNames(LevelStats::Mechanics(level.Value())) << "\n";
    // A stored solution that fails is only reported: the status stays 0, because the level itself
    // was solved.
    const ReplayResult stored = Solver::Replay(board.Value(), level.Value().listHelp);
    out << "stored solution: " << (stored.won ? "plays to a win" : stored.fault) << "\n";
    return 0;
}

int LevelTool::Stats(const std::string& resourcesDir, int playouts, std::ostream& out, bool perLevel) {
    DataScriptTable table;
    if (const int status = LoadLevelFiles(resourcesDir, out, table)) return status;
    std::vector<LevelStats::Row> rows;
    GradeOptions options;
    options.playouts = playouts;
    // Rows keep the order of the table, so a row's position also serves as the level's zero-based
    // index in the listing.
    for (const Level& level : table.levels) rows.push_back(LevelStats::Measure(level, options));
    if (perLevel) {
        out << LevelStats::LevelHeader();
        for (std::size_t i = 0; i < rows.size(); ++i) out << LevelStats::LevelLine(static_cast<int>(i), rows[i]);
        out << "\n";
    }
    out << LevelStats::Table(rows, kLevelsPerPack);
    return 0;
}

int LevelTool::Pack(const std::string& resourcesDir, std::ostream& out) {
    DataScriptTable table;
    if (const int status = LoadLevelFiles(resourcesDir, out, table)) return status;
    const Status saved = LevelList::SavePacked(table, resourcesDir);
    if (!saved) {
        out << saved.Error() << "\n";
        return 2;
    }
    out << "wrote " << table.levels.size() << " levels to " << resourcesDir << "/" << LevelList::kPackedPath << "\n";
    return 0;
}
