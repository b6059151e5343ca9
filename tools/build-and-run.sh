#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program in build/run.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/build.sh
cd build/run
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ../quon "$@"
else
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ../quon "$@"
fi
