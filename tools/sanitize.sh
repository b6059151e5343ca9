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
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUON_SANITIZE=ON >/dev/null
  cmake --build build-san -j"$(nproc)" --target quoncore_tests quonnet_tests quon_odr_check
fi
if [ "$step" != build ]; then
  cd build-san
  export TZ=UTC LC_ALL=C
  # The window tests are not part of this build.
  ctest --output-on-failure -j"$(nproc)" --timeout 900 -LE ui -E '_NOT_BUILT$'
fi
