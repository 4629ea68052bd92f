#!/usr/bin/env bash
# Runs every qm7-cli command (each ranking, participants, rewrite) with several counted
# rounds on each fixture contest and on the demo, each in a fresh copy of its folder, and
# compares printed text, messages, exit status and written files (but for the save time)
# byte for byte with the outputs recorded in tests/cli/recorded. With --record it writes
# that folder instead.
#   recorded_outputs.sh QM7_CLI FIXTURES_DIR DEMO_DIR RECORDED_DIR [--record]
set -uo pipefail
cli=$(realpath "$1") fixtures=$(realpath "$2") demo=$(realpath "$3") recorded=$4 mode=${5:-compare}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
results=$work/results
mkdir -p "$results"

# name  folder  contest file (muster.dat is placed into a copy of the example folder)
sets=(
  "club|$fixtures/cli/club|club.dat"
  "example|$fixtures/cli/example|example.dat"
  "demo|$demo|demo.dat"
  "muster|$fixtures/cli/example|muster.dat"
)
rounds=("saved" "0 0" "2 1" "3 3")
commands=("ranking gesamt" "ranking bau" "ranking pflicht" "ranking kuer" "ranking flug"
          "participants" "rewrite")

for set in "${sets[@]}"; do
  IFS='|' read -r name folder contest <<<"$set"
  for r in "${rounds[@]}"; do
    for c in "${commands[@]}"; do
      run=$work/run
      rm -rf "$run" && mkdir -p "$run"
      cp "$folder"/* "$run"/
      [ "$name" = muster ] && cp "$fixtures/contest/muster.dat" "$run"/
      args=($c "$contest")
      [ "$c" = rewrite ] && args+=(neu.dat)
      [ "$r" != saved ] && args+=(--rounds $r)
      label="$name.${r// /-}.${c// /-}"
      (cd "$run" && "$cli" "${args[@]}" >"$results/$label.out" 2>"$results/$label.err")
      echo $? >"$results/$label.status"
      [ -f "$run/gesamt.txt" ] && cp "$run/gesamt.txt" "$results/$label.gesamt.txt"
      # The file's save time is the one line that differs from run to run.
      [ -f "$run/neu.dat" ] && LC_ALL=C sed -E \
        's/^ QM7 - [0-9]{2}\.[0-9]{2}\.[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}/ QM7 - (Zeit)/' \
        "$run/neu.dat" >"$results/$label.neu.dat"
    done
  done
done

if [ "$mode" = --record ]; then
  rm -rf "$recorded" && mkdir -p "$recorded" && cp "$results"/* "$recorded"/
  echo "recorded $(ls "$recorded" | wc -l) files into $recorded"
  exit 0
fi
if diff -r "$recorded" "$results" >"$work/diff"; then
  echo "qm7-cli: all $(ls "$results" | wc -l) recorded outputs unchanged"
  exit 0
fi
head -c 4000 "$work/diff"
exit 1
