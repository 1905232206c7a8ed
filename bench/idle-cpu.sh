#!/bin/bash
# Budget: a game with nothing moving costs under 2 % of one core. Runs each program in a window
# under a virtual X display, lets it settle, then reads its CPU ticks over SECONDS; the floor is the
# bare SDL window with a renderer (fl_bare_window), measured the same way in the same run.
#   bench/idle-cpu.sh [BUILD_DIR] [SECONDS]       (default build/, 10 s)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build}" && pwd)
SECONDS_MEASURED=${2:-10}
SETTLE=3
. "$HERE/window-measure.sh"
need_display "$@"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# idle_percent NAME COMMAND...: % of one core over the measured window.
idle_percent() {
    local name=$1 before after
    shift
    FL_PROBE_COUNT="$WORK/presents" LD_PRELOAD="$BUILD/bin/libfl_present_probe.so" "$@" >/dev/null 2>&1 &
    local pid=$! drawn
    sleep "$SETTLE"
    before=$(cpu_ticks "$pid") || { echo "$name: the program ended early" >&2; return 1; }
    drawn=$(cat "$WORK/presents" 2>/dev/null || echo 0)
    sleep "$SECONDS_MEASURED"
    after=$(cpu_ticks "$pid") || { echo "$name: the program ended early" >&2; return 1; }
    drawn=$(( $(cat "$WORK/presents" 2>/dev/null || echo 0) - drawn ))
    stop_program "$pid"
    awk -v t=$((after - before)) -v hz="$CLK_TCK" -v s="$SECONDS_MEASURED" -v n="$name" -v d="$drawn" \
        'BEGIN { printf "%-46s %6.2f %% of one core (%d ticks in %d s, %d frames presented)\n", n, 100 * t / hz / s, t, s, d }'
}

GAME="$BUILD/bin/frostline"
# A save folder past the first run, so the plain start opens the home screen.
"$GAME" --headless --frames 200 --save-dir "$WORK/played" >/dev/null 2>&1

echo "cores: $(nproc), display: $DISPLAY, measured over $SECONDS_MEASURED s after $SETTLE s"
idle_percent "floor: bare SDL window (present every frame)" "$BUILD/bin/fl_bare_window"
idle_percent "frostline --level 1 (game-play, at rest)" "$GAME" --level 1 --save-dir "$WORK/level"
idle_percent "frostline (home screen, after the caption)" "$GAME" --save-dir "$WORK/played"
