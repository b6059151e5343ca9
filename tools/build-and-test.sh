#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (window tests under
# Xvfb), then the core tests again under the sanitizers and each fuzz target
# for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/build.sh

# The sanitizer and fuzzing builds go on at the lowest priority while the
# tests of the normal build run.
mkdir -p build
(nice -n 19 ./tools/sanitize.sh build && nice -n 19 ./tools/fuzz.sh --build-only) >build/checking-builds.log 2>&1 &
checking=$!

cd build
export TZ=UTC LC_ALL=C
# The core tests in parallel, then the window tests one at a time (simulated
# keys and focus travel through the X server).
ctest --output-on-failure -j"$(nproc)" --timeout 600 -LE ui
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600 -L ui
cd ..

if ! wait "$checking"; then
  tail -50 build/checking-builds.log
  echo "the sanitizer or fuzzing build failed" >&2
  exit 1
fi
./tools/sanitize.sh test
./tools/fuzz.sh "${QUON_FUZZ_SECONDS:-15}"
