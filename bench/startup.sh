#!/usr/bin/env bash
# Start-up beside its floor: the program started on the full-size contest until its
# window is idle with the contest loaded, against an empty Qt main window; RUNS
# interleaved runs of each, medians of wall time and of peak memory, and their ratios.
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

# Runs the probe once; prints "milliseconds kibibytes".
run() {
    local start end memory
    start=$(date +%s%N)
    memory=$("$probe" "$@" | tail -n 1)
    end=$(date +%s%N)
    echo "$(((end - start) / 1000000)) $memory"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: >program.txt
: >empty.txt
for ((i = 0; i < runs; i++)); do
    run --empty >>empty.txt
    run >>program.txt
done
et=$(cut -d' ' -f1 empty.txt | median)
em=$(cut -d' ' -f2 empty.txt | median)
pt=$(cut -d' ' -f1 program.txt | median)
pm=$(cut -d' ' -f2 program.txt | median)
echo "empty window:      ${et} ms, ${em} KiB (medians of $runs)"
echo "program, loaded:   ${pt} ms, ${pm} KiB"
awk -v pt="$pt" -v et="$et" -v pm="$pm" -v em="$em" \
    'BEGIN { printf "ratio: time %.2f, memory %.2f\n", pt / et, pm / em }'
