#!/bin/bash
# Resident memory once every picture is loaded: the window's textures, which the start's figures
# (start-mem.sh, read 2 s after the start) do not all hold yet. Each program runs in a window under a
# virtual X display for SETTLE s (the game loads what its screens measured in the spare time of its
# first frames), then VmRSS and VmHWM are read; RUNS runs each, taking turns, medians. Cases: the
# floor (fl_bare_window), the game-play screen (`--level 0`, a first run) and the home screen (past
# the first run: its screens measure every popup, page and panel). Ratios are to the floor.
#   bench/settled-mem.sh [BUILD_DIR] [RUNS]         (default build/, 3 runs)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build}" && pwd)
RUNS=${2:-3}
SETTLE=10
. "$HERE/window-measure.sh"
need_display "$@"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
GAME="$BUILD/bin/frostline"
"$GAME" --headless --frames 200 --save-dir "$WORK/played" >/dev/null 2>&1

LABELS=("floor" "frostline --level 0 (game-play, first run)" "frostline (home screen, past the first run)")
once() {
    local index=$1
    shift
    rm -rf "$WORK/save" "$WORK/home"
    cp -r "$WORK/played" "$WORK/home"
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$SETTLE"
    status_kb "$pid" VmRSS >>"$WORK/rss.$index"
    status_kb "$pid" VmHWM >>"$WORK/hwm.$index"
    stop_program "$pid"
}
echo "cores: $(nproc), display: $DISPLAY, $RUNS runs each, memory read $SETTLE s after the start"
for run in $(seq 1 "$RUNS"); do
    once 0 "$BUILD/bin/fl_bare_window"
    once 1 "$GAME" --level 0 --save-dir "$WORK/save"
    once 2 "$GAME" --save-dir "$WORK/home"
done
printf "%-46s %12s %12s\n" "" "VmRSS" "VmHWM"
FLOOR="$(median <"$WORK/rss.0") $(median <"$WORK/hwm.0")"
for i in "${!LABELS[@]}"; do
    echo "$FLOOR $(median <"$WORK/rss.$i") $(median <"$WORK/hwm.$i")" | awk -v label="${LABELS[$i]}" -v first="$i" '{
        printf "%-46s %9d kB %9d kB", label, $3, $4
        if (first != 0) printf "   x %.2f %.2f %s", $3 / $1, $4 / $2, $4 / $2 <= 1.25 ? "PASS" : "MISS"
        printf "\n"
    }'
done
