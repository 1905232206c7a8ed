#!/bin/bash
# Budgets: start to first frame and resident memory within 1.25 x a bare SDL window with a renderer.
# Each program is started RUNS times in a window under a virtual X display with the present probe
# preloaded: start = the wall clock just before the start, first frame = the first present's return.
# The game starts on `--level 0` (the game-play screen is the first scene, no 2 s caption) with a
# fresh save folder each time, as a first run. Memory (VmHWM, the peak, and VmRSS) is read SETTLE s
# after the start. The programs take turns, run after run, so that a change in the machine's load
# falls alike on the floor and the game. Figures are medians; the floor is fl_bare_window; each
# other line ends with its ratios to the floor (first frame, VmHWM, VmRSS) and the verdict. A
# second table gives the spread of the first frame: the quartiles and extremes of each program's
# times, and of its ratio to the floor's start in the same run (the paired ratio, which the load
# moves less), with the 1-minute load average at the start and the end.
#   bench/start-mem.sh [BUILD_DIR] [RUNS]         (default build/, 10 runs)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build}" && pwd)
RUNS=${2:-10}
SETTLE=2
. "$HERE/window-measure.sh"
need_display "$@"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# once INDEX COMMAND...: one start of COMMAND; its first present and memory are added to INDEX's lists.
once() {
    local index=$1 ms
    shift
    rm -rf "$WORK/save"
    start_probed "$WORK/present" "${@//@SAVE@/$WORK/save}"
    ms=$(wait_present "$WORK/present") || { echo "$* : no frame was presented" >&2; stop_program "$PID"; return 1; }
    echo "$ms" >>"$WORK/ms.$index"
    sleep "$SETTLE"
    status_kb "$PID" VmHWM >>"$WORK/hwm.$index"
    status_kb "$PID" VmRSS >>"$WORK/rss.$index"
    stop_program "$PID"
}

LABELS=("floor" "floor + one texture drawn (diagnostic)" "floor, software renderer, no GL (diagnostic)"
        "frostline --level 0 (first run)" "frostline --level 0 --mute (first run)")
start_case() {
    case $1 in
        0) once 0 "$BUILD/bin/fl_bare_window" ;;
        1) once 1 "$BUILD/bin/fl_bare_window" --texture ;;
        2) once 2 "$BUILD/bin/fl_bare_window" --software ;;
        3) once 3 "$BUILD/bin/frostline" --level 0 --save-dir @SAVE@ ;;
        4) once 4 "$BUILD/bin/frostline" --level 0 --mute --save-dir @SAVE@ ;;
    esac
}

LOAD_BEFORE=$(cut -d' ' -f1 /proc/loadavg)
echo "cores: $(nproc), display: $DISPLAY, $RUNS runs each (the programs taking turns, so the load"
echo "falls alike on all), memory read $SETTLE s after the start"
for run in $(seq 1 "$RUNS"); do
    for i in "${!LABELS[@]}"; do start_case "$i" || exit 1; done
done
printf "%-46s %12s %12s %12s\n" "" "first frame" "VmHWM" "VmRSS"
FLOOR="$(median <"$WORK/ms.0") $(median <"$WORK/hwm.0") $(median <"$WORK/rss.0")"
for i in "${!LABELS[@]}"; do
    echo "$FLOOR $(median <"$WORK/ms.$i") $(median <"$WORK/hwm.$i") $(median <"$WORK/rss.$i")" |
        awk -v label="${LABELS[$i]}" -v first="$i" '{
        printf "%-46s %9.1f ms %9d kB %9d kB", label, $4, $5, $6
        if (first != 0) {
            worst = 0
            for (i = 1; i <= 3; ++i) { r[i] = $(i + 3) / $i; if (r[i] > worst) worst = r[i] }
            printf "   x %.2f %.2f %.2f %s", r[1], r[2], r[3], worst <= 1.25 ? "PASS" : "MISS"
        }
        printf "\n"
    }'
done

# quartiles: "min p25 median p75 max" of numbers on stdin
quartiles() {
    sort -g | awk '{ v[NR] = $1 } END {
        q = ""
        for (i = 0; i <= 4; ++i) { k = 1 + (NR - 1) * i / 4; lo = int(k); f = k - lo
            q = q sprintf(" %.2f", v[lo] + (lo < NR ? f * (v[lo + 1] - v[lo]) : 0)) }
        print q }'
}
echo "first frame over the $RUNS runs (load average $LOAD_BEFORE at the start, $(cut -d' ' -f1 /proc/loadavg) at the end):"
printf "%-46s %-36s %s\n" "" "ms: min p25 median p75 max" "paired ratio to the floor: min p25 median p75 max"
for i in "${!LABELS[@]}"; do
    printf "%-46s %-36s %s\n" "${LABELS[$i]}" "$(quartiles <"$WORK/ms.$i")" \
        "$([ "$i" = 0 ] || paste "$WORK/ms.0" "$WORK/ms.$i" | awk '{ print $2 / $1 }' | quartiles)"
done
