#!/usr/bin/env bash
# Builds the core and network tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-san (with GCC also the check that
# every type has one definition: a type defined twice differently stops the
# build) and runs them, several at once.  Any finding fails the test that
# made it.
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
  cd build-san
  export TZ=UTC LC_ALL=C
  # The window tests are not part of this build.
  ctest --output-on-failure -j"$(nproc)" --timeout 900 -LE ui -E '_NOT_BUILT$'
fi
