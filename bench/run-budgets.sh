#!/bin/bash
# Every budget of DESIGN.md, each with its floor, in one run. Builds the benchmarks first.
#   bench/run-budgets.sh [BUILD_DIR]          (default build/, a Release build)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=${1:-$HERE/../build}
cmake -S "$HERE/.." -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFL_BUILD_BENCH=ON >/dev/null || exit 1
cmake --build "$BUILD" -j8 --target frostline fl_bench_frame fl_bench_alloc fl_bench_levels fl_bench_solver \
    fl_bare_window fl_present_probe >/dev/null || exit 1
BIN=$(cd "$BUILD/bin" && pwd)

section() { printf "\n== %s\n" "$1"; }
section "machine"
echo "$(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
section "frame on the busiest board (headless), store on disk as in the game"
"$BIN/fl_bench_frame" --reps 30 --store file
section "frame on the busiest board (headless), store in memory"
"$BIN/fl_bench_frame" --reps 30 --store memory
section "allocations in the frame loop (headless)"
"$BIN/fl_bench_alloc"
section "allocations in the frame loop (the window backend's steps, SDL's dummy video driver)"
SDL_VIDEODRIVER=dummy "$BIN/fl_bench_alloc" --window
section "loading the 383 level records"
(cd "$BIN" && ./fl_bench_levels --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
section "solving"
(cd "$BIN" && ./fl_bench_solver --benchmark_filter='TraceAllFirstMoves|SolveAllLevels')
section "CPU in a window: screens at rest, one small animation"
"$HERE/idle-cpu.sh" "$BUILD" 10
section "start to first frame, resident memory"
"$HERE/start-mem.sh" "$BUILD" 10
section "resident memory once every picture is loaded"
"$HERE/settled-mem.sh" "$BUILD" 3
section "size of Resources/"
du -sb "$BIN/Resources" | awk '{ printf "%-46s %6.2f MB (budget < 8 MB)  %s\n", "Resources/ as built", $1 / 1e6, $1 < 8e6 ? "PASS" : "MISS" }'
section "./run from a fresh clone (two cores, no compiler cache)"
"$HERE/fresh-run.sh" "$BUILD"
