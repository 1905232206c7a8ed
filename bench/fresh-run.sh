#!/bin/bash
# Budget: `./run` from a fresh clone to the game's first frame under 4 minutes on 2 cores. Clones
# the repository's current commit into a temporary folder and starts `./run --level 0` there on two
# cores (taskset), without a compiler cache, under a virtual X display with the present probe
# preloaded; the figure is the wall clock from the start to the first present. The Debian packages
# of scripts/packages.txt are taken as installed.
#   bench/fresh-run.sh [BUILD_DIR] [CORES]      (default build/, cores 0,1; the probe comes from BUILD_DIR)
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "${1:-$HERE/../build}" && pwd)
CORES=${2:-0,1}
LIMIT_S=240
. "$HERE/window-measure.sh"
need_display "$@"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
git clone -q --no-local "$HERE/.." "$WORK/clone" || exit 1
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
export CCACHE_DISABLE=1
echo "fresh clone of $(git -C "$WORK/clone" rev-parse --short HEAD), cores $CORES, display $DISPLAY"
START_NS=$(date +%s%N)
(cd "$WORK/clone" && FL_PROBE_OUT="$WORK/present" LD_PRELOAD="$BUILD/bin/libfl_present_probe.so" \
    exec taskset -c "$CORES" ./run --level 0 --save-dir "$WORK/save") >"$WORK/run.log" 2>&1 &
PID=$!
while [ ! -s "$WORK/present" ]; do
    if ! kill -0 "$PID" 2>/dev/null; then
        echo "./run ended before a frame was shown:" >&2
        tail -5 "$WORK/run.log" >&2
        exit 1
    fi
    sleep 1
done
ms=$(( ($(cat "$WORK/present") - START_NS) / 1000000 ))
stop_program "$PID"
awk -v ms="$ms" -v limit="$LIMIT_S" 'BEGIN {
    printf "%-46s %6.1f s (budget %d s)  %s\n", "./run from a fresh clone to the first frame", ms / 1000, limit,
           ms / 1000 < limit ? "PASS" : "MISS" }'
