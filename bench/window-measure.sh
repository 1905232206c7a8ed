# Shared by idle-cpu.sh and start-mem.sh (sourced, not run): starting a windowed program under the
# X display, its CPU ticks, its first present and its memory, all read from /proc.
# BUILD must name the build folder (programs in $BUILD/bin).

# Re-runs the calling script under a virtual X display when there is none.
need_display() {
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1024x900x24" "$0" "$@"
    fi
}

CLK_TCK=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/PID/stat, counted after the
# command name, which may hold spaces).
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$1/stat") || return 1
    stat=${stat##*) }
    set -- $stat
    echo $(( ${12} + ${13} ))
}

# A field of /proc/PID/status in kB (VmHWM, VmRSS).
status_kb() {
    awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"
}

# start_probed OUTFILE COMMAND...: starts COMMAND in the background with the present probe
# preloaded; sets PID and START_NS (wall clock just before the start).
start_probed() {
    local out=$1
    shift
    rm -f "$out"
    START_NS=$(date +%s%N)
    FL_PROBE_OUT=$out LD_PRELOAD="$BUILD/bin/libfl_present_probe.so" "$@" >/dev/null 2>&1 &
    PID=$!
}

# wait_present OUTFILE: milliseconds from START_NS to the first present, or fails after 20 s.
wait_present() {
    local out=$1 i
    for i in $(seq 1 4000); do
        if [ -s "$out" ]; then
            echo $(( ($(cat "$out") - START_NS) / 1000 )) | awk '{ printf "%.1f\n", $1 / 1000 }'
            return 0
        fi
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.005
    done
    return 1
}

stop_program() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

# median of numbers on stdin
median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m }'
}
