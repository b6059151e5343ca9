#!/usr/bin/env bash
# Builds the fuzz targets (clang and libFuzzer, into ./build-fuzz) and runs
# each for the given number of seconds, all at once, each on a scratch copy of
# its seed corpus in tests/fuzz/<target>/.  A finding is kept as
# build-fuzz/findings/<target>-crash-... and makes the script fail.
#
#   tools/fuzz.sh [seconds] [target ...]     (default: 60 seconds, every target)
#   tools/fuzz.sh --build-only
set -euo pipefail
cd "$(dirname "$0")/.."
buildOnly=0
if [ "${1:-}" = --build-only ]; then
  buildOnly=1
  shift
fi
seconds="${1:-60}"
shift || true
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [seconds] [target ...]" >&2; exit 2 ;; esac

# -O1 with line tables, as libFuzzer is usually built.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DQUON_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null
[ "$buildOnly" -eq 1 ] && exit 0

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for f in tests/fuzz/*_fuzz.cpp; do
    name="$(basename "$f" _fuzz.cpp)"
    targets+=("$name")
  done
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/findings
export ASAN_OPTIONS="detect_odr_violation=2:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"

pids=()
for t in "${targets[@]}"; do
  exe="build-fuzz/tests/fuzz/quon_fuzz_$t"
  [ -x "$exe" ] || { echo "no fuzz target $t" >&2; exit 2; }
  mkdir -p "$scratch/$t/corpus" "$scratch/$t/tmp"
  cp -r "tests/fuzz/$t/." "$scratch/$t/corpus/" 2>/dev/null || true
  TMPDIR="$scratch/$t/tmp" "$exe" "$scratch/$t/corpus" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t-" >"$scratch/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$t/log" | grep -o '[0-9]*$' || true)"
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz $t: FINDING (input kept in build-fuzz/findings/)" >&2
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$scratch/$t/log" >&2 || tail -20 "$scratch/$t/log" >&2
  fi
done
exit "$failed"
