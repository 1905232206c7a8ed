// The solver's costs on a typical 6 x 6 level: first solution, uniqueness check, full grade.
#include <benchmark/benchmark.h>

#include "rules/LevelJson.h"
#include "rules/LevelList.h"
#include "solver/Solver.h"

namespace {

const CompactBoard& Typical() {
    // Read and converted once, on the first call; the benchmarks call this before their loops, so
    // the file access is not timed.
    static const CompactBoard board = [] {
        auto level = LevelJson::ReadFile(FL_TEST_DATA_DIR "/levels/typical_6x6.json");
        return CompactBoard::FromLevel(level.Value()).Value();
    }();
    return board;
}

// The floor: one trace of every block in every direction from the start.
void BM_TraceAllFirstMoves(benchmark::State& state) {
    CompactBoard board = Typical();
    for (auto _ : state) {
        int legal = 0;
        for (int b = 0; b < board.BlockCount(); ++b) {
            for (Direction d : kDirections) legal += board.Trace(b, d);
        }
        // Using the sum keeps the compiler from dropping the traces.
        benchmark::DoNotOptimize(legal);
    }
}
BENCHMARK(BM_TraceAllFirstMoves);

void BM_Solve6x6(benchmark::State& state) {
    // Built outside the loop, so only Solve is timed, called again and again on the same solver.
    Solver solver(Typical());
    for (auto _ : state) {
        auto result = solver.Solve();
        if (result.verdict != SolveResult::Verdict::solved) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Solve6x6)->Unit(benchmark::kMicrosecond);

void BM_CountSolutionsCap2_6x6(benchmark::State& state) {
    Solver solver(Typical());
    // Two is enough to tell a single solution from several, so the search need not count further.
    for (auto _ : state) benchmark::DoNotOptimize(solver.CountSolutions(2));
}
BENCHMARK(BM_CountSolutionsCap2_6x6)->Unit(benchmark::kMicrosecond);

void BM_CountAllSolutions6x6(benchmark::State& state) {
    Solver solver(Typical());
    // The largest unsigned long long serves as a limit that no real count reaches, so this is the
    // full count to set against the capped one.
    for (auto _ : state) benchmark::DoNotOptimize(solver.CountSolutions(~0ull));
}
BENCHMARK(BM_CountAllSolutions6x6)->Unit(benchmark::kMicrosecond);

void BM_Grade6x6(benchmark::State& state) {
    Solver solver(Typical());
    for (auto _ : state) benchmark::DoNotOptimize(solver.GradeLevel({.playouts = 2000}));
}
BENCHMARK(BM_Grade6x6)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The budget for the whole list: solving every level of the build's Resources/ under 1 s.
void BM_SolveAllLevels(benchmark::State& state) {
    auto list = LevelList::Load(FL_RESOURCES_DIR, LevelList::CountLevelFiles(FL_RESOURCES_DIR));
    if (!list || list.Value().table.levels.empty()) {
        state.SkipWithError("no levels in the build's Resources/");
        return;
    }
    std::vector<CompactBoard> boards;
    for (const Level& level : list.Value().table.levels) {
        // A level that does not convert to a board is left out, so boards can be shorter than the
        // list. Loading and converting both happen before the timed loop.
        if (auto board = CompactBoard::FromLevel(level)) boards.push_back(board.Value());
    }
    for (auto _ : state) {
        int solved = 0;
        // Each board gets a new Solver inside the loop, so its construction is part of the time
        // here, unlike in BM_Solve6x6.
        for (const CompactBoard& board : boards) solved += Solver(board).Solve().verdict == SolveResult::Verdict::solved;
        benchmark::DoNotOptimize(solved);
    }
    // One iteration covers the whole list, so divide its time by this for the mean per level: 200
    // ms over 100 boards is 2 ms each.
    state.counters["levels"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kMillisecond);

}  // namespace
