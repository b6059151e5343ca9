#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the core and network
# tests, the window tests (in shards, each on an Xvfb server of its own),
# then the core and network tests again under the sanitizers, and each fuzz
# target for a short while.  Each phase's wall time is shown at its end, and
# all of them again at the end of the run.
set -euo pipefail
cd "$(dirname "$0")/.."

phaseTimes=()
runStarted="$(date +%s)"
phaseStarted="$runStarted"
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
# Ends the phase named $1 (with $2, a note, if given).
phase_done() {
  local now seconds
  now="$(date +%s)"
  seconds=$((now - phaseStarted))
  phaseTimes+=("$(printf '%-22s %8s  %s' "$1" "$(minutes "$seconds")" "${2:-}")")
  echo "=== $1: $(minutes "$seconds") ${2:-}"
  phaseStarted="$now"
}
checking=
show_times() {
  local status=$?
  [ -z "$checking" ] || kill -- -"$checking" 2>/dev/null || true
  echo "=== phase wall times ($(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg))"
  [ "${#phaseTimes[@]}" -gt 0 ] && printf '%s\n' "${phaseTimes[@]}"
  printf '%-22s %8s\n' "whole run" "$(minutes $(($(date +%s) - runStarted)))"
  exit "$status"
}
trap show_times EXIT

./tools/install-deps.sh
phase_done install

# The layering rules of the sources' includes and the size of the joined
# include knots (a few seconds): a change that breaks them stops the run
# here, with what grew, before the build.
python3 tools/architecture-check.py
phase_done "architecture check"

# The program, the reference data, the help book and the tests; no
# benchmarks (CI runs none).  Optimised as always, with line tables for
# debug information: every report still names its file and line, and the
# build takes a third less.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
./tools/build.sh quon quon_reference_data quon_help_book quoncore_tests quonnet_tests quonui_tests
phase_done build

# The sanitizer and fuzzing builds go on at the lowest priority while the
# tests of the normal build run (in a process group of their own, ended
# with the run).  The sanitizer build compiles the core and its tests again
# at two to three times the cost of the normal build: on a machine of fewer
# than four cores it would take the run past an hour, so there it is left
# out (tools/sanitize.sh runs it by hand) and the fuzz targets, themselves
# built with the sanitizers, are what checks the core's memory use.
sanitizerRun=1
if [ "$(nproc)" -lt 4 ]; then
  sanitizerRun=0
fi
setsid nice -n 19 bash -c '
  set -e  # a failed build is the failure of both
  took() { local s=$(($(date +%s) - $1)); printf "%dm%02ds" $((s / 60)) $((s % 60)); }
  started="$(date +%s)"
  if [ "$1" = 1 ]; then
    ./tools/sanitize.sh build
    echo "sanitizer build: $(took "$started")"
  fi
  started="$(date +%s)"
  ./tools/fuzz.sh --build-only
  echo "fuzzing build: $(took "$started")"' checking-builds "$sanitizerRun" >build/checking-builds.log 2>&1 &
checking=$!

# The core and network tests keep their scratch folders in memory when the
# machine has a memory file system with room (1 GB): many store thousands of
# contacts, each one synced.  The window tests keep the usual folder (some
# show its path).
coreTmp="${TMPDIR:-}"
if [ -z "$coreTmp" ] && [ -d /dev/shm ] && [ -w /dev/shm ] &&
  [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge 1048576 ]; then
  coreTmp=/dev/shm
fi
coreTmp="${coreTmp:-/tmp}"

(cd build && TMPDIR="$coreTmp" TZ=UTC LC_ALL=C ctest --output-on-failure -j"$(nproc)" --timeout 600 -LE ui)
phase_done "core tests"
./tools/window-tests.sh
phase_done "window tests"

checked=0
wait "$checking" || checked=$?
checking=
backgroundTimes="$(grep -E '^(sanitizer|fuzzing) build: ' build/checking-builds.log | paste -sd, - || true)"
if [ "$checked" -ne 0 ]; then
  tail -50 build/checking-builds.log
  echo "the sanitizer or fuzzing build failed" >&2
  exit 1
fi
phase_done "checking builds" "(waited for them; in the background: $backgroundTimes)"
if [ "$sanitizerRun" = 1 ]; then
  TMPDIR="$coreTmp" ./tools/sanitize.sh test
  phase_done "sanitizer tests"
else
  phase_done "sanitizer tests" "(left out: $(nproc) cores; run tools/sanitize.sh by hand)"
fi
./tools/fuzz.sh "${QUON_FUZZ_SECONDS:-5}"
phase_done fuzz
