#!/usr/bin/env bash
# The quick check to run before each commit: the script suite, the unit
# tests and the other fast tests, in the two builds whose behaviour must
# agree (with a code area, as the console program runs, and without one,
# everything from the tokens). A few minutes from a fresh clone; tools/test_all.sh
# (what CI runs) adds the sanitizers, the installed package, the ARM
# builds and boards, valgrind and the fuzzers: run it before a change is
# submitted, and after one to the interface, the firmware or the build.
#   tools/check.sh [CTEST_ARGS]...   (e.g. -R script/ to run fewer)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
for area in default 0; do
  build=build-check-code-$area
  echo "== Release build, code area $area: $build"
  setting=""
  [ "$area" = default ] || setting="-DQUERN_CODE_AREA_SIZE=$area"
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release $setting -DQUERN_BUILD_TESTS=ON \
    -DQUERN_REQUIRE_UNIT_TESTS=ON >/dev/null
  cmake --build "$build" -j"$jobs"
  # The installed package's test builds hosts of its own: test_all.sh runs it.
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -E '^package/' "$@"
done
echo "Quick check passed."
