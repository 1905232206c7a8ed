#!/bin/bash
# Budgets: start to first frame and resident memory within 1.25 x a bare SDL window with a renderer.
# Each program is started RUNS times in a window under a virtual X display with the present probe
# preloaded: start = the wall clock just before the start, first frame = the first present's return.
# The game starts on `--level 0` (the game-play screen is the first scene, no 2 s caption) with a
# fresh save folder each time, as a first run. Memory (VmHWM, the peak, and VmRSS) is read SETTLE s
# after the start. Figures are medians; the floor is fl_bare_window, measured the same way; each
# game line ends with its ratios to the floor (first frame, VmHWM, VmRSS) and the verdict.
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

# measure NAME COMMAND...: prints "NAME first-present-ms VmHWM-kB VmRSS-kB" (medians over RUNS).
measure() {
    local name=$1 run ms
    shift
    : >"$WORK/ms"; : >"$WORK/hwm"; : >"$WORK/rss"
    for run in $(seq 1 "$RUNS"); do
        rm -rf "$WORK/save"
        start_probed "$WORK/present" "${@//@SAVE@/$WORK/save}"
        ms=$(wait_present "$WORK/present") || { echo "$name: no frame was presented" >&2; stop_program "$PID"; return 1; }
        echo "$ms" >>"$WORK/ms"
        sleep "$SETTLE"
        status_kb "$PID" VmHWM >>"$WORK/hwm"
        status_kb "$PID" VmRSS >>"$WORK/rss"
        stop_program "$PID"
    done
    echo "${name// /_} $(median <"$WORK/ms") $(median <"$WORK/hwm") $(median <"$WORK/rss")"
}

echo "cores: $(nproc), display: $DISPLAY, $RUNS runs each, memory read $SETTLE s after the start"
printf "%-46s %12s %12s %12s\n" "" "first frame" "VmHWM" "VmRSS"
FLOOR=""
# row LABEL COMMAND...: one measured line, with its ratios to the floor (the first row).
row() {
    local label=$1 line
    shift
    line=$(measure "$label" "$@") || exit 1
    [ -n "$FLOOR" ] || FLOOR=$line
    echo "$FLOOR $line" | awk -v label="$label" '{
        printf "%-46s %9.1f ms %9d kB %9d kB", label, $6, $7, $8
        if (NR && $1 != $5) {
            worst = 0
            for (i = 2; i <= 4; ++i) { r[i] = $(i + 4) / $i; if (r[i] > worst) worst = r[i] }
            printf "   x %.2f %.2f %.2f %s", r[2], r[3], r[4], worst <= 1.25 ? "PASS" : "MISS"
        }
        printf "\n"
    }'
}
row floor "$BUILD/bin/fl_bare_window"
row "floor + one texture drawn (diagnostic)" "$BUILD/bin/fl_bare_window" --texture
row "frostline --level 0 (first run)" "$BUILD/bin/frostline" --level 0 --save-dir @SAVE@
row "frostline --level 0 --mute (first run)" "$BUILD/bin/frostline" --level 0 --mute --save-dir @SAVE@
