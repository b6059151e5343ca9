#!/usr/bin/env bash
# Runs the window tests of ./build in shards at once, each shard on an X
# server of its own (see tools/test-shards.sh); each test starts from a
# clean state (see tests/support/ui_test_support.cpp).  A test that looks at
# which libraries its program has loaded gets a start of its own.
#
#   tools/window-tests.sh [shards] [filter]
#     shards: default twice the number of cores, at least 2 and at most 12
#     filter: a GoogleTest filter (default: every window test)
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/test-shards.sh --x-servers --alone "CompactTheme.TheDefaultThemesMarks*" build tests/quonui_tests "window tests" "$@"
