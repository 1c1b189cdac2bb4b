#!/usr/bin/env bash
# Runs every script test under valgrind's memcheck, with the script's NAME.in
# as standard input when there is one, and fails on any memcheck report:
# invalid reads or writes, uses of uninitialised values, leaks.
#   tools/memcheck.sh [BUILD_DIR]   (default build; quern must be built there)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
quern="$build/quern"
command -v valgrind >/dev/null || bash tools/provision.sh memcheck
if ! command -v valgrind >/dev/null; then
  echo "memcheck: SKIPPED: valgrind is not available and could not be installed"
  # In CI memcheck must run: a skip there is a failure.
  [ -z "${CI:-}" ] || exit 1
  exit 0
fi
[ -x "$quern" ] || { echo "memcheck: $quern not found (build it first)"; exit 2; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

check_one() {
  local script=$1 quern=$2 logs=$3
  local input="${script%.rex}.in" log
  log="$logs/$(echo "$script" | tr '/' '_').log"
  [ -f "$input" ] || input=/dev/null
  valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=all --track-origins=yes \
    --log-file="$log" "$quern" "$script" <"$input" >/dev/null 2>&1 || true
  if ! grep -q "ERROR SUMMARY: 0 errors" "$log"; then
    echo "memcheck: $script"
    cat "$log"
    return 1
  fi
}
export -f check_one

jobs=$(nproc 2>/dev/null || echo 2)
count=$(find tests/scripts -name '*.rex' | wc -l)
if find tests/scripts -name '*.rex' -print0 | sort -z |
  xargs -0 -P "$jobs" -I{} bash -c 'check_one "$1" "$2" "$3"' _ {} "$quern" "$logs"; then
  echo "memcheck: $count scripts, no reports"
else
  echo "memcheck: reports above"
  exit 1
fi
