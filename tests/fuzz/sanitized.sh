#!/usr/bin/env bash
# The checks that run under the address and undefined-behaviour sanitizers of the fuzz build:
# every fuzz target for SECONDS (tests/fuzz/fuzz.sh) and, beside them, the random player for INPUTS
# inputs in runs of 5000 from seed 1 on, split over the other cores. Needs the release build's
# Resources/ (./test makes it). Prints inputs tried, seeds and failures; exits 1 on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-30}
inputs=${2:-100000}
"$root/scripts/deps.sh"
cmake --preset fuzz -S "$root" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

per_run=5000
runs=$(( (inputs + per_run - 1) / per_run ))
jobs=$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))
(( jobs > runs )) && jobs=$runs
logs="$root/build-fuzz/random-player"
rm -rf "$logs" && mkdir -p "$logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
pids=()
for ((job = 0; job < jobs; ++job)); do
  # Job j plays the seeds 1 + j, 1 + j + jobs, ...: one run each, so every seed is its own line.
  (
    for ((seed = 1 + job; seed <= runs; seed += jobs)); do
      "$root/build-fuzz/bin/fl_random_player" --data-dir "$root/build/bin" --seed "$seed" --inputs "$per_run" \
        2>>"$logs/game-$job.log" | grep -v '^random player:' || exit 1
    done
  ) >"$logs/job-$job.out" &
  pids+=($!)
done

status=0
"$root/tests/fuzz/fuzz.sh" "$seconds" || status=1
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$logs"/job-*.out > "$logs/runs.txt"
grep -v ': ok$' "$logs/runs.txt" || true
played=$(awk '/^seed /{n += $3; f += $5} END {print n + 0, f + 0}' "$logs/runs.txt")
failing=$(grep -c 'FAILED' "$logs/runs.txt" || true)
echo "random player (sanitized): ${played% *} inputs, ${played#* } frames, seeds 1..$runs, $failing failing (runs: $logs/runs.txt)"
(( failing == 0 )) || status=1
exit "$status"
