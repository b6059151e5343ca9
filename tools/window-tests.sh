#!/usr/bin/env bash
# Runs the window tests of ./build in shards at once, each shard on an X
# server of its own (Xvfb without a window manager, as under xvfb-run): one
# start of the test program runs the shard's tests one after another, each
# from a clean state (see tests/support/ui_test_support.cpp).  When the
# program ends in the middle of its shard (a crash, or a test over the time
# limit), that test counts as failed and the shard goes on with the tests
# after it.  The output of a shard with a failure is shown whole.
#
#   tools/window-tests.sh [shards] [filter]
#     shards: default twice the number of cores, at least 2 and at most 12
#     filter: a GoogleTest filter (default: every window test)
set -euo pipefail
cd "$(dirname "$0")/../build"
cores="$(nproc)"
shards="${1:-$((cores * 2))}"
if [ -z "${1:-}" ]; then
  [ "$shards" -lt 2 ] && shards=2
  [ "$shards" -gt 12 ] && shards=12
fi
filter="${2:-*}"
case "$shards" in '' | *[!0-9]* | 0) echo "usage: $0 [shards] [filter]" >&2; exit 2 ;; esac
exe=tests/quonui_tests
[ -x "$exe" ] || { echo "no $exe: build it first" >&2; exit 2; }
export TZ=UTC LC_ALL=C

work="$(mktemp -d)"
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The tests, one full name a line, dealt out to the shards in turn.
"$exe" --gtest_list_tests --gtest_filter="$filter" |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$work/all"
total="$(wc -l <"$work/all")"
[ "$total" -gt 0 ] || { echo "no window test matches $filter" >&2; exit 1; }
[ "$shards" -gt "$total" ] && shards="$total"
for ((i = 0; i < shards; i++)); do
  awk -v n="$shards" -v i="$i" '(NR - 1) % n == i' "$work/all" >"$work/left$i"
done

# Starts an X server on the first free display; its number goes to $display.
start_server() {
  local file="$work/display$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$file" >"$work/xvfb$1.log" 2>&1 &
  servers+=($!)
  for ((wait = 0; wait < 300; wait++)); do
    display="$(head -n1 "$file" 2>/dev/null || true)"
    [ -n "$display" ] && return 0
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "the X server of shard $1 did not start:" >&2
  cat "$work/xvfb$1.log" >&2
  return 1
}

# Runs shard $1 on display $2 until each of its tests has ended.  Writes the
# tests that passed to passed$1, those that failed to failed$1, and what
# went wrong besides to trouble$1.
run_shard() {
  local i="$1" display="$2" round=0 log status broken
  : >"$work/passed$i"
  : >"$work/failed$i"
  : >"$work/trouble$i"
  while [ -s "$work/left$i" ]; do
    round=$((round + 1))
    log="$work/shard$i.$round.log"
    status=0
    DISPLAY=":$display" "$exe" --gtest_filter="$(paste -sd: "$work/left$i")" >"$log" 2>&1 || status=$?
    # Each test that ended, as "OK name" or "FAILED name" (SKIPPED counts as
    # passed, as under CTest).
    sed -nE 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+).* \([0-9]+ ms\)$/\1 \2/p' "$log" >"$work/ended$i"
    awk '$1 != "FAILED" { print $2 }' "$work/ended$i" >>"$work/passed$i"
    awk '$1 == "FAILED" { print $2 }' "$work/ended$i" >>"$work/failed$i"
    awk '{ print $2 }' "$work/ended$i" | sort >"$work/endedNames$i"
    grep -vxF -f "$work/endedNames$i" "$work/left$i" >"$work/rest$i" || true
    mv "$work/rest$i" "$work/left$i"
    if ! [ -s "$work/left$i" ]; then
      if [ "$status" -ne 0 ] && ! [ -s "$work/failed$i" ]; then
        echo "shard $((i + 1)): the test program ended with status $status after its tests" >>"$work/trouble$i"
      fi
      break
    fi
    # The program ended in the middle of a test: that one failed.
    broken="$(sed -nE 's/^\[ RUN      \] ([^ ]+)$/\1/p' "$log" | grep -xF -f "$work/left$i" | tail -n1 || true)"
    if [ -z "$broken" ]; then
      echo "shard $((i + 1)): the test program ended with status $status before its tests" >>"$work/trouble$i"
      cat "$work/left$i" >>"$work/failed$i"
      : >"$work/left$i"
      break
    fi
    echo "$broken" >>"$work/failed$i"
    echo "[  FAILED  ] $broken: the test program ended during the test (status $status)" >>"$log"
    grep -vxF "$broken" "$work/left$i" >"$work/rest$i" || true
    mv "$work/rest$i" "$work/left$i"
  done
}

started="$(date +%s)"
pids=()
for ((i = 0; i < shards; i++)); do
  start_server "$i"
  run_shard "$i" "$display" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
seconds=$(($(date +%s) - started))

passed=0
failed=0
for ((i = 0; i < shards; i++)); do
  p="$(wc -l <"$work/passed$i")"
  f="$(wc -l <"$work/failed$i")"
  passed=$((passed + p))
  failed=$((failed + f))
  if [ -s "$work/failed$i" ] || [ -s "$work/trouble$i" ]; then
    for log in "$work"/shard"$i".*.log; do
      echo "=== window tests, shard $((i + 1)) of $shards: ${log##*/}"
      cat "$log"
    done
  else
    echo "window tests, shard $((i + 1)) of $shards: $p passed"
  fi
done
cat "$work"/trouble* >"$work/trouble"
if [ "$failed" -gt 0 ]; then
  echo "The window tests that failed:"
  sed 's/^/  /' "$work"/failed*
fi
sed 's/^/window tests, /' "$work/trouble"
echo "window tests: $passed passed, $failed failed (of $total, in $shards shards, $seconds s)"
[ "$failed" -eq 0 ] && [ $((passed + failed)) -eq "$total" ] && ! [ -s "$work/trouble" ]
