#!/usr/bin/env bash
# The package build (scripts/build --package) builds what the package holds and nothing
# of the tests, benchmarks, fuzz targets or developer tools: configured in a scratch
# folder, the commands of its build are listed and looked through.
#
#   package_build_test.sh SOURCE_DIR
set -uo pipefail
source=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! QM7_BUILD_DIR="$scratch/build" QM7_BUILD_STEPS_ONLY=1 bash "$source/scripts/build" --package \
    >"$scratch/steps" 2>&1; then
  cat "$scratch/steps"
  echo "FAIL: scripts/build --package"
  exit 1
fi
echo "build commands: $(wc -l <"$scratch/steps")"

# What the package installs is built.
for step in '-o src/app/qm7 ' '-o src/cli/qm7-cli ' 'qm7\.1\.gz' 'qm7-cli\.1\.gz' \
    'tools/make_icons .*/icons 16'; do
  grep -qE -- "$step" "$scratch/steps" || fail "no build command for $step"
done
# Nothing else of the source tree.
if grep -E -- "-o (tests|bench|fuzz)/|$scratch/build/(tests|bench|fuzz)/|make_(screenshots|demo_contest|certificate_template)" \
    "$scratch/steps" | cut -c1-200; then
  fail "the package build builds what the package does not hold"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package build checks passed"
