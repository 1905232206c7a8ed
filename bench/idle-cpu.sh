#!/bin/bash
# Budgets: a screen at rest costs under 1 % of one core, every screen; a screen with one small
# animation (level 6's pulsing video offer) at most 1.5 x the bare window drawing one texture a
# frame. Runs each program in a window under a virtual X display, lets it settle, then reads its CPU
# ticks over SECONDS; the floors are the bare SDL window with a renderer (fl_bare_window, presenting
# every frame, and with --texture drawing one small texture a frame), measured the same way in the
# same run. Each line gives the frames actually presented meanwhile. Screens a player reaches by
# tapping (level select, the quest board, How to Play) are reached by taps the present probe makes
# from inside the game's own event polling (FL_PROBE_TAPS, window points of the 450 x 800 window);
# the line says how many frames the taps brought, so a tap that missed shows.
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

# idle_percent NAME COMMAND...: prints % of one core over the measured window and leaves it in PCT.
# With TAPS set ("X,Y@S ..."), the probe taps there; the settling starts after the last tap.
idle_percent() {
    local name=$1 before after last=0 tapped=""
    shift
    [ -n "${TAPS:-}" ] && last=$(echo "$TAPS" | tr ' ' '\n' | awk -F@ '$2 > m { m = $2 } END { print m + 0 }')
    rm -f "$WORK/presents"
    FL_PROBE_TAPS="${TAPS:-}" FL_PROBE_COUNT="$WORK/presents" LD_PRELOAD="$BUILD/bin/libfl_present_probe.so" "$@" \
        >/dev/null 2>&1 &
    local pid=$! drawn
    if [ -n "${TAPS:-}" ]; then
        sleep 1
        drawn=$(cat "$WORK/presents" 2>/dev/null || echo 0)
        sleep "$last"
        tapped=", $(( $(cat "$WORK/presents" 2>/dev/null || echo 0) - drawn )) brought by the taps"
    fi
    sleep "$SETTLE"
    before=$(cpu_ticks "$pid") || { echo "$name: the program ended early" >&2; return 1; }
    drawn=$(cat "$WORK/presents" 2>/dev/null || echo 0)
    sleep "$SECONDS_MEASURED"
    after=$(cpu_ticks "$pid") || { echo "$name: the program ended early" >&2; return 1; }
    drawn=$(( $(cat "$WORK/presents" 2>/dev/null || echo 0) - drawn ))
    stop_program "$pid"
    PCT=$(awk -v t=$((after - before)) -v hz="$CLK_TCK" -v s="$SECONDS_MEASURED" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
    LINE=$(printf "%-50s %6.2f %% of one core (%d ticks in %d s, %d frames presented%s)" "$name" "$PCT" \
        $((after - before)) "$SECONDS_MEASURED" "$drawn" "$tapped")
}

# at_rest NAME COMMAND...: a screen with nothing moving, under 1 % of one core.
at_rest() {
    idle_percent "$@" || return 1
    echo "$LINE   $(awk -v p="$PCT" 'BEGIN { print p < 1 ? "< 1 %: PASS" : "< 1 %: MISS" }')"
}

GAME="$BUILD/bin/frostline"
# A save folder past the first run, so the plain start opens the home screen.
"$GAME" --headless --frames 200 --save-dir "$WORK/played" >/dev/null 2>&1
# One past the first run with a single hint left: level 6 (index 5) shows the pulsing video offer.
printf 'setint hint 1\n' >"$WORK/offer.txt"
"$GAME" --headless --level 5 --script "$WORK/offer.txt" --save-dir "$WORK/offer" >/dev/null 2>&1

echo "cores: $(nproc), display: $DISPLAY, measured over $SECONDS_MEASURED s after $SETTLE s"
idle_percent "floor: bare SDL window (present every frame)" "$BUILD/bin/fl_bare_window" && echo "$LINE"
idle_percent "floor: bare window drawing one texture a frame" "$BUILD/bin/fl_bare_window" --texture && echo "$LINE"
TEXTURED=$PCT
at_rest "frostline --level 1 (game-play, at rest)" "$GAME" --level 1 --save-dir "$WORK/level"
at_rest "frostline (home screen, after the caption)" "$GAME" --save-dir "$WORK/played"
# The home screen's menu bar: Settings (68,752), Packs (158,752), Quests (378,752); the first pack's
# row (225,185) opens its level select; Settings' How to Play row (225,455). The caption is over by 3.5 s.
TAPS="158,752@3.5 225,185@5" at_rest "level select (Packs, then the first pack)" "$GAME" --save-dir "$WORK/played"
TAPS="378,752@3.5" at_rest "quest board (home's Quests page)" "$GAME" --save-dir "$WORK/played"
TAPS="68,752@3.5 225,455@5" at_rest "How to Play (Settings, then How to Play)" "$GAME" --save-dir "$WORK/played"
idle_percent "frostline --level 5 (level 6, video offer pulsing)" "$GAME" --level 5 --save-dir "$WORK/offer" &&
    echo "$LINE   $(awk -v p="$PCT" -v f="$TEXTURED" 'BEGIN {
        printf "x %.2f of the textured floor: %s", p / f, p <= 1.5 * f ? "PASS" : "MISS" }')"
