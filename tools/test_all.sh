#!/usr/bin/env bash
# Builds quern and runs every test: the Release build's unit and script
# tests, the examples, the manual's examples and the manual page's lint; the
# same in a build without a code area (everything from the tokens); the same suite under AddressSanitizer and UndefinedBehaviorSanitizer (any
# report fails the run); the ARM checks (the core as firmware builds it,
# 32-bit ARM Linux under qemu-arm, the Cortex-M4 image and its footprint);
# the script suite under valgrind memcheck; a short smoke run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)

# What the tests need beyond the compiler, GoogleTest and CMake: mandoc, the
# locales' sources, the ARM tools, valgrind and clang (installed when
# missing and we may; each check below skips, or fails in CI, without its
# tools).
bash tools/provision.sh docs arm memcheck fuzz

echo "== Release build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUERN_BUILD_TESTS=ON -DQUERN_REQUIRE_UNIT_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# Compiled code and the token path are two ways to the same behaviour: the
# whole suite runs in a build with no code area too (everything from the
# tokens, as the micro:bit runs), and the differential fuzzer below compares
# the two.
echo "== Release build without a code area (token path only), and tests"
cmake -S . -B build-tokens -DCMAKE_BUILD_TYPE=Release -DQUERN_CODE_AREA_SIZE=0 -DQUERN_BUILD_TESTS=ON \
  -DQUERN_REQUIRE_UNIT_TESTS=ON >/dev/null
cmake --build build-tokens -j"$jobs"
ctest --test-dir build-tokens --output-on-failure -j"$jobs"

echo "== Sanitizer build (address, undefined) and tests"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUERN_SANITIZE=ON -DQUERN_UNITY_BUILD=OFF -DQUERN_BUILD_TESTS=ON \
  -DQUERN_REQUIRE_UNIT_TESTS=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# Runs in several threads at once share nothing: the package test's hosts
# (two threads drawing random numbers, two threads reading one script in
# memory) against a core built with ThreadSanitizer, installed as an
# embedder installs it; any report fails the run.
echo "== ThreadSanitizer build: the installed package's hosts"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUERN_SANITIZE_THREAD=ON -DQUERN_BUILD_TESTS=ON \
  -DQUERN_REQUIRE_UNIT_TESTS=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target quern quern_core
TSAN_OPTIONS=halt_on_error=1:abort_on_error=1 ctest --test-dir build-tsan --output-on-failure -R '^package/'

# The script suite through the embedding interface (natively under the
# sanitizers, and on the firmware's C library under qemu-arm), on 32-bit
# ARM Linux under qemu-arm, and the Cortex-M4 firmware: size report, boot.
bash tools/arm_checks.sh

echo "== Script suite under valgrind memcheck (Release build)"
bash tools/memcheck.sh build

echo "== Fuzz smoke: each libFuzzer harness for 30 s"
bash tools/fuzz_smoke.sh 30

echo "All tests passed."
