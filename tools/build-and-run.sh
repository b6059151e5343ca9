#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program in build/run.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
# Only what the program needs: itself, its reference databases and its help
# book (the tests are built by build-and-test.sh).
./tools/build.sh quon quon_reference_data quon_help_book
cd build/run
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ../quon "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ../quon "$@"
fi
