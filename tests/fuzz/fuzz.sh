#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each (default 30) from its seeds, kept cases
# and the corpus grown by earlier runs (build-fuzz/corpus/). Prints inputs tried per target; an input
# that breaks a check is copied into tests/fuzz/cases/<target>/ (the ordinary test run replays it)
# and the run exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-30}
build="$root/build-fuzz"
targets=(level_record packed_list help_texts config stored_settings script level_replay)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
failed=0
total=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target" crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes" "$root/tests/fuzz/cases/$target"
  # Seeds and kept cases join the corpus under their content's name, so reruns add nothing twice.
  while read -r name place; do
    [[ "$name" == "$target" ]] || continue
    find "$root/$place" -type f -print0 | while IFS= read -r -d '' f; do
      cp "$f" "$corpus/$(sha1sum "$f" | cut -c1-40)"
    done
  done < <(grep -v '^#' "$root/tests/fuzz/seeds.txt")
  find "$root/tests/fuzz/cases/$target" -type f -exec cp {} "$corpus/" \;
  log="$build/fuzz-$target.log"
  set +e
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1
  status=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  total=$((total + ${runs:-0}))
  found=$(find "$crashes" -type f | wc -l)
  # libFuzzer stops at the first failing input, so a failing target may have run for less.
  printf '%-16s %10s inputs in at most %ss, corpus %s, %s failing\n' "$target" "${runs:-0}" "$seconds" \
    "$(find "$corpus" -type f | wc -l)" "$found"
  if (( status != 0 || found > 0 )); then
    failed=1
    grep -E 'fuzz check failed|ERROR: (Address|Undefined|libFuzzer|LeakSanitizer)|runtime error' "$log" | head -5 || true
    for f in "$crashes"/*; do
      [[ -f "$f" ]] || continue
      cp "$f" "$root/tests/fuzz/cases/$target/" && echo "  kept as tests/fuzz/cases/$target/$(basename "$f")"
      rm "$f"
    done
    echo "  log: $log"
  fi
done
echo "fuzzing: $total inputs tried over ${#targets[@]} targets, $seconds s each"
exit "$failed"
