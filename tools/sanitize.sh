#!/usr/bin/env bash
# Builds the core and network tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-san (with GCC also the check that
# every type has one definition: a type defined twice differently stops the
# build) and runs them, in shards at once (tools/test-shards.sh).  Any
# finding fails the test that made it.
#
#   tools/sanitize.sh [build|test]     (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
step="${1:-all}"
case "$step" in all | build | test) ;; *) echo "usage: $0 [build|test]" >&2; exit 2 ;; esac
if [ "$step" != test ]; then
  # -O1 with line tables, the level the sanitizers are usually built at: a
  # third less to compile, and still a file and line in every report.
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DQUON_SANITIZE=ON >/dev/null
  cmake --build build-san -j"$(nproc)" --target quoncore_tests quonnet_tests quon_odr_check
fi
if [ "$step" != build ]; then
  # One start of a sanitized test program costs seconds: each shard starts
  # its program once and runs its share of the tests in it (twice as many
  # shards as cores: many tests wait on timers and other processes).  The
  # tests that time the stations they fork each run in a start of their own.
  export ASAN_OPTIONS=detect_odr_violation=2
  status=0
  tools/test-shards.sh --round-limit 2400 --alone "DbProcesses.*" build-san tests/quoncore_tests "sanitized core tests" || status=1
  if [ -x build-san/tests/quonnet_tests ]; then
    tools/test-shards.sh --round-limit 2400 build-san tests/quonnet_tests "sanitized network tests" || status=1
  fi
  exit "$status"
fi
