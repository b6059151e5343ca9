#!/usr/bin/env bash
# Configures and builds into ./build: every target, or only those named
# (for example: ./tools/build.sh quon quon_reference_data quon_help_book).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
