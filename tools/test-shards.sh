#!/usr/bin/env bash
# Runs the tests of one GoogleTest program in shards at once: one start of
# the program runs a shard's tests one after another, so the cost of
# starting it (large under the sanitizers) is paid once a shard, not once a
# test.  When the program ends in the middle of its shard (a crash, a
# sanitizer's finding, or a round over the time limit), the test it was
# running counts as failed and the shard goes on with the tests after it.
# The output of a shard with a failure is shown whole.
#
#   tools/test-shards.sh [--x-servers] [--round-limit SECONDS] [--alone FILTER]
#                        BUILD_DIR PROGRAM LABEL [shards] [filter]
#     --x-servers: each shard gets an X server of its own (Xvfb without a
#                  window manager, as under xvfb-run)
#     --round-limit: one start of the program may run this long (default 1800)
#     --alone: the tests this GoogleTest filter matches each get a start of
#              the program of their own, one after another in a shard of
#              their own (tests that time processes they fork, whose forks
#              would copy all that the tests before them left in memory)
#     PROGRAM: relative to BUILD_DIR, where the tests run (as under CTest)
#     shards: default twice the number of cores, at least 2 and at most 12
#     filter: a GoogleTest filter (default: every test)
set -euo pipefail
xServers=
roundLimit=1800
alone=
while [ $# -gt 0 ]; do
  case "$1" in
    --x-servers) xServers=1; shift ;;
    --round-limit) roundLimit="$2"; shift 2 ;;
    --alone) alone="$2"; shift 2 ;;
    *) break ;;
  esac
done
usage() {
  echo "usage: $0 [--x-servers] [--round-limit SECONDS] [--alone FILTER] BUILD_DIR PROGRAM LABEL [shards] [filter]" >&2
  exit 2
}
[ $# -ge 3 ] || usage
cd "$1"
exe="$2"
label="$3"
cores="$(nproc)"
shards="${4:-$((cores * 2))}"
if [ -z "${4:-}" ]; then
  [ "$shards" -lt 2 ] && shards=2
  [ "$shards" -gt 12 ] && shards=12
fi
filter="${5:-*}"
case "$shards" in '' | *[!0-9]* | 0) usage ;; esac
case "$roundLimit" in '' | *[!0-9]* | 0) usage ;; esac
[ -x "$exe" ] || { echo "no $exe: build it first" >&2; exit 2; }
export TZ=UTC LC_ALL=C

work="$(mktemp -d)"
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The tests, one full name a line, dealt out to the shards in turn; those
# to run alone go to a shard after the others.
list_tests() {
  "$exe" --gtest_list_tests --gtest_filter="$1" | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }'
}
list_tests "$filter" >"$work/all"
total="$(wc -l <"$work/all")"
[ "$total" -gt 0 ] || { echo "no $label match $filter" >&2; exit 1; }
: >"$work/alone"
if [ -n "$alone" ]; then
  list_tests "$alone" | grep -xF -f "$work/all" >"$work/alone" || true
  grep -vxF -f "$work/alone" "$work/all" >"$work/together" || true
else
  cp "$work/all" "$work/together"
fi
together="$(wc -l <"$work/together")"
[ "$shards" -gt "$together" ] && shards="$together"
for ((i = 0; i < shards; i++)); do
  awk -v n="$shards" -v i="$i" '(NR - 1) % n == i' "$work/together" >"$work/left$i"
done
aloneShard=
if [ -s "$work/alone" ]; then
  aloneShard="$shards"
  cp "$work/alone" "$work/left$shards"
  shards=$((shards + 1))
fi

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

# Runs shard $1 (on display $2, if any) until each of its tests has ended;
# with $3 set, one start of the program for each test.  Writes the tests
# that passed to passed$1, those that failed to failed$1, and what went
# wrong besides to trouble$1.
run_shard() {
  local i="$1" display="$2" oneEach="$3" round=0 log status broken tests
  : >"$work/passed$i"
  : >"$work/failed$i"
  : >"$work/trouble$i"
  while [ -s "$work/left$i" ]; do
    round=$((round + 1))
    log="$work/shard$i.$round.log"
    status=0
    if [ -n "$oneEach" ]; then
      tests="$(head -n1 "$work/left$i")"
    else
      tests="$(paste -sd: "$work/left$i")"
    fi
    if [ -n "$display" ]; then
      DISPLAY=":$display" timeout -k 10 "$roundLimit" "$exe" --gtest_filter="$tests" >"$log" 2>&1 || status=$?
    else
      timeout -k 10 "$roundLimit" "$exe" --gtest_filter="$tests" >"$log" 2>&1 || status=$?
    fi
    # Each test that ended, as "OK name" or "FAILED name" (SKIPPED counts as
    # passed, as under CTest).
    sed -nE 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+).* \([0-9]+ ms\)$/\1 \2/p' "$log" >"$work/ended$i"
    awk '$1 != "FAILED" { print $2 }' "$work/ended$i" >>"$work/passed$i"
    awk '$1 == "FAILED" { print $2 }' "$work/ended$i" >>"$work/failed$i"
    awk '{ print $2 }' "$work/ended$i" | sort >"$work/endedNames$i"
    grep -vxF -f "$work/endedNames$i" "$work/left$i" >"$work/rest$i" || true
    mv "$work/rest$i" "$work/left$i"
    if [ -n "$oneEach" ] && grep -qxF "$tests" "$work/endedNames$i"; then
      if [ "$status" -ne 0 ] && ! grep -qxF "$tests" "$work/failed$i"; then
        echo "shard $((i + 1)): the test program ended with status $status after $tests" >>"$work/trouble$i"
      fi
      continue
    fi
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
  display=
  [ -n "$xServers" ] && start_server "$i"
  oneEach=
  [ "$i" = "$aloneShard" ] && oneEach=1
  run_shard "$i" "$display" "$oneEach" &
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
      echo "=== $label, shard $((i + 1)) of $shards: ${log##*/}"
      cat "$log"
    done
  else
    echo "$label, shard $((i + 1)) of $shards: $p passed"
  fi
done
cat "$work"/trouble* >"$work/trouble"
if [ "$failed" -gt 0 ]; then
  echo "The $label that failed:"
  sed 's/^/  /' "$work"/failed*
fi
sed "s/^/$label, /" "$work/trouble"
echo "$label: $passed passed, $failed failed (of $total, in $shards shards, $seconds s)"
[ "$failed" -eq 0 ] && [ $((passed + failed)) -eq "$total" ] && ! [ -s "$work/trouble" ]
