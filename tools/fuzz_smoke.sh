#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs each for a short while from a corpus seeded with the
# test scripts; any finding fails. Long campaigns use the same harnesses
# (see README, Reliability).
#   tools/fuzz_smoke.sh [SECONDS_PER_HARNESS]   (default 30)
# Without clang or libFuzzer it has tools/provision.sh install clang, and
# otherwise skips with a message (in CI it fails).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=build-fuzz-smoke

libfuzzer_works() {
  command -v clang++ >/dev/null || return 1
  local probe
  probe=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1
  local ok=$?
  rm -rf "$probe"
  return $ok
}

if ! libfuzzer_works; then
  bash tools/provision.sh fuzz
  if ! libfuzzer_works; then
    echo "fuzz smoke: SKIPPED: clang++ with libFuzzer is not available and could not be installed"
    # In CI the fuzzers must run: a skip there is a failure.
    [ -z "${CI:-}" ] || exit 1
    exit 0
  fi
fi

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUERN_FUZZ=ON -DQUERN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target script_fuzzer differential_fuzzer number_format_fuzzer fixed_notation_fuzzer \
  text_to_double_fuzzer >/dev/null

work="$build/smoke"
rm -rf "$work"
mkdir -p "$work"
bash fuzz/seed_corpus.sh "$work/corpus" >/dev/null

run() {
  local harness=$1
  shift
  echo "fuzz smoke: $harness for ${seconds}s"
  if ! "$build/fuzz/$harness" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$work/$harness-" "$@" >"$work/$harness.log" 2>&1; then
    tail -n 60 "$work/$harness.log"
    echo "fuzz smoke: $harness FAILED; the input is in $work/$harness-*"
    return 1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$work/$harness.log" | tail -n 2 || true
}

run script_fuzzer -dict=fuzz/script.dict -max_len=16384 "$work/corpus/script"
run differential_fuzzer -dict=fuzz/script.dict -max_len=16384 "$work/corpus/script"
run number_format_fuzzer "$work/corpus/number_format"
run fixed_notation_fuzzer "$work/corpus/number_format"
run text_to_double_fuzzer "$work/corpus/text_to_double"
echo "fuzz smoke: no findings"
