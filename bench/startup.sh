#!/usr/bin/env bash
# Start-up beside its floor: the program started on the full-size contest until its
# window is idle with the contest loaded, against the floor of any Qt program with text
# in the program's font (an empty window of the main window's size that paints one line
# in the sheet's font, after the same font set-up); RUNS interleaved runs of each,
# medians of wall time and of peak memory, their spread, and the ratios.
#   bench/startup.sh [BUILD_DIR] [RUNS]     (default build-release, 15)
set -euo pipefail
build=${1:-build-release}
runs=${2:-15}
probe=$(cd "$build" && pwd)/bench/qm7_startup_probe
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$probe" --write-contest

# Runs the probe once; prints "milliseconds kibibytes", the time from its start until
# its window was idle (closing down is no part of starting) and its peak memory.
run() {
    local start output
    start=${EPOCHREALTIME/./}
    output=$("$probe" "$@" | tail -n 1)
    echo "$(((${output% *} - start) / 1000)) ${output#* }"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
spread() { sort -n | awk '{a[NR]=$1} END {printf "%s-%s", a[1], a[NR]}'; }

: >program.txt
: >floor.txt
for ((i = 0; i < runs; i++)); do
    run --floor >>floor.txt
    run >>program.txt
done
ft=$(cut -d' ' -f1 floor.txt | median)
fm=$(cut -d' ' -f2 floor.txt | median)
pt=$(cut -d' ' -f1 program.txt | median)
pm=$(cut -d' ' -f2 program.txt | median)
echo "floor, empty window with a line of text: ${ft} ms, ${fm} KiB (medians of $runs;" \
    "ranges $(cut -d' ' -f1 floor.txt | spread) ms, $(cut -d' ' -f2 floor.txt | spread) KiB)"
echo "program, contest loaded:                 ${pt} ms, ${pm} KiB (ranges" \
    "$(cut -d' ' -f1 program.txt | spread) ms, $(cut -d' ' -f2 program.txt | spread) KiB)"
# The ratios, each with its target.
awk -v pt="$pt" -v ft="$ft" -v pm="$pm" -v fm="$fm" 'BEGIN {
    t = pt / ft; m = pm / fm
    printf "start-up time to the floor:   %.2f   target <= 1.50: %s\n", t, t <= 1.5 ? "met" : "NOT met"
    printf "start-up memory to the floor: %.2f   target <= 1.20: %s\n", m, m <= 1.2 ? "met" : "NOT met"
}'
