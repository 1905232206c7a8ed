// The solver's costs on a typical 6 x 6 level: first solution, uniqueness check, full grade.
#include <benchmark/benchmark.h>

#include "board/LevelJson.h"
#include "solver/Solver.h"

namespace {

const CompactBoard& Typical() {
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
        benchmark::DoNotOptimize(legal);
    }
}
BENCHMARK(BM_TraceAllFirstMoves);

void BM_Solve6x6(benchmark::State& state) {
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
    for (auto _ : state) benchmark::DoNotOptimize(solver.CountSolutions(2));
}
BENCHMARK(BM_CountSolutionsCap2_6x6)->Unit(benchmark::kMicrosecond);

void BM_CountAllSolutions6x6(benchmark::State& state) {
    Solver solver(Typical());
    for (auto _ : state) benchmark::DoNotOptimize(solver.CountSolutions(~0ull));
}
BENCHMARK(BM_CountAllSolutions6x6)->Unit(benchmark::kMicrosecond);

void BM_Grade6x6(benchmark::State& state) {
    Solver solver(Typical());
    for (auto _ : state) benchmark::DoNotOptimize(solver.GradeLevel({.playouts = 2000}));
}
BENCHMARK(BM_Grade6x6)->Unit(benchmark::kMillisecond);

}  // namespace
