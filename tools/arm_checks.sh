#!/usr/bin/env bash
# The embedded and 32-bit ARM checks, run by tools/test_all.sh:
#   0. the core as firmware builds it (QUERN_NO_STDIO), with the embedding
#      adapters (memory reader, character console), built natively under
#      AddressSanitizer and UndefinedBehaviorSanitizer: the whole script
#      suite through the script runner in examples/embed (needs no ARM tools);
#   1. the core and a firmware image for a Cortex-M4 (arm-none-eabi,
#      newlib-nano), its size report (tools/size_report.sh), and the image
#      booted on an emulated board (qemu-system-arm);
#   2. the whole script suite under qemu-arm against the console program
#      built for 32-bit ARM Linux (arm-linux-gnueabihf, static);
#   3. the whole script suite under qemu-arm against the core built as the
#      firmware builds it (newlib-nano, memory reader, character console),
#      through the script runner in examples/embed, and the deepest
#      stack a script takes there.
# Installs the cross tools with apt-get when they are missing (as root);
# skips with a message only when they cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2

# Builds the script-test runner for the host, once.
runner=build-arm-host/script_test_runner_host
mkdir -p build-arm-host
c++ -std=c++20 -O2 tests/script_test_runner.cpp -o "$runner"

# Runs every script test (found now, so new ones are included) against one
# program; prints each failure in full and fails when there is one.
run_suite() {
  local quern=$1 failures total
  failures=$(mktemp)
  find tests/scripts -name '*.rex' -print0 | sort -z |
    xargs -0 -P"$jobs" -I{} sh -c '
      report=$("$0" "$1" "$2" 2>&1) || printf "FAIL %s\n%s\n" "$2" "$report" >>"$3"' \
      "$runner" "$quern" {} "$failures"
  total=$(find tests/scripts -name '*.rex' | wc -l)
  if [ -s "$failures" ]; then
    cat "$failures"
    echo "$(grep -c '^FAIL ' "$failures") of $total script tests FAILED under $quern"
    rm -f "$failures"
    return 1
  fi
  rm -f "$failures"
  echo "all $total script tests passed under $quern"
}

echo "== Embedding: the core as firmware builds it, natively under the sanitizers"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S examples/embed -B build-arm-host/embed -DQUERN_EMBED_RUNNER=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-arm-host/embed -j"$jobs" >/dev/null
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite build-arm-host/embed/quern_embed_runner

PACKAGES=(gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib
          g++-arm-linux-gnueabihf qemu-user qemu-system-arm)

tools_present() {
  local tool
  for tool in arm-none-eabi-g++ arm-none-eabi-size arm-none-eabi-nm arm-linux-gnueabihf-g++ qemu-arm; do
    command -v "$tool" >/dev/null 2>&1 || return 1
  done
  # newlib-nano and the C++ headers for the bare-metal compiler
  [ -f "$(arm-none-eabi-gcc -print-file-name=libc_nano.a)" ] || return 1
  echo '#include <cstdint>' | arm-none-eabi-g++ -x c++ -fsyntax-only - >/dev/null 2>&1 || return 1
}

# qemu-system-arm only boots the firmware image; without it that step alone
# is skipped.
if ! tools_present || ! command -v qemu-system-arm >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "== ARM: installing ${PACKAGES[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another installer may hold the package lock for a while: wait for it.
    apt=(apt-get -o DPkg::Lock::Timeout=600 -y -qq)
    "${apt[@]}" update </dev/null >/dev/null || true
    # One by one when the set fails, so a package this release lacks does
    # not keep the others out.
    if ! "${apt[@]}" install --no-install-recommends "${PACKAGES[@]}" </dev/null >/dev/null; then
      for package in "${PACKAGES[@]}"; do
        "${apt[@]}" install --no-install-recommends "$package" </dev/null >/dev/null || true
      done
    fi
  fi
  if ! tools_present; then
    echo "== ARM checks SKIPPED: the ARM cross tools are missing and could not be installed"
    echo "   (apt-get install ${PACKAGES[*]})"
    # In CI the firmware must be checked: a skip there is a failure.
    [ -z "${CI:-}" ] || exit 1
    exit 0
  fi
fi

echo "== ARM: Cortex-M4 firmware image (arm-none-eabi, newlib-nano)"
cmake -S examples/embed -B build-mcu -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-none-eabi.cmake" >/dev/null
cmake --build build-mcu -j"$jobs" >/dev/null
bash tools/size_report.sh build-mcu

# The image itself, booted on an emulated Cortex-M4 board whose USART1
# stands where the example's UART does; its output must match exactly.
# The firmware idles when the script ends, so the emulator is stopped once
# the output is complete (or after a minute).
echo "== ARM: firmware image on an emulated Cortex-M4 (qemu-system-arm, netduinoplus2)"
if command -v qemu-system-arm >/dev/null 2>&1; then
  serial=build-mcu/firmware_serial.txt
  : >"$serial"
  qemu-system-arm -M netduinoplus2 -display none -monitor none -serial "file:$serial" \
    -kernel build-mcu/quern_firmware.elf </dev/null >/dev/null 2>&1 &
  emulator=$!
  for _ in $(seq 120); do
    cmp -s "$serial" examples/embed/firmware_output.txt && break
    sleep 0.5
  done
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
  if cmp -s "$serial" examples/embed/firmware_output.txt; then
    echo "the firmware printed the expected output"
  else
    echo "the firmware's output differs from examples/embed/firmware_output.txt:"
    diff examples/embed/firmware_output.txt "$serial" || true
    exit 1
  fi
else
  echo "SKIPPED: qemu-system-arm is not installed"
  [ -z "${CI:-}" ] || exit 1
fi

echo "== ARM: 32-bit ARM Linux build (arm-linux-gnueabihf, static)"
cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-linux-gnueabihf.cmake" \
  -DQUERN_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-armhf -j"$jobs" >/dev/null

echo "== ARM: core as firmware builds it, script runner (newlib-nano, semihosted)"
cmake -S examples/embed -B build-arm-nano -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-none-eabi-qemu.cmake" >/dev/null
cmake --build build-arm-nano -j"$jobs" >/dev/null

# Each ARM program is reached through a wrapper that starts it under qemu-arm.
printf '#!/bin/sh\nexec qemu-arm "$(dirname "$0")/quern" "$@"\n' >build-armhf/quern-qemu
printf '#!/bin/sh\nexec qemu-arm "$(dirname "$0")/quern_embed_runner.elf" "$@"\n' >build-arm-nano/quern-qemu
chmod +x build-armhf/quern-qemu build-arm-nano/quern-qemu

echo "== ARM: script suite under qemu-arm, 32-bit ARM Linux"
status=0
run_suite build-armhf/quern-qemu || status=1
echo "== ARM: script suite under qemu-arm, newlib-nano script runner"
run_suite build-arm-nano/quern-qemu || status=1

# The deepest stack any script test takes on the firmware's code, against
# the reserve in examples/embed/cortex_m4.ld: above it the firmware would
# fault.
echo "== ARM: peak stack of one run, over the script suite (newlib-nano, Thumb-2)"
peaks=$(find tests/scripts -name '*.rex' -print0 | sort -z |
  xargs -0 -P"$jobs" -I{} sh -c '
    input="${1%.rex}.in"; [ -f "$input" ] || input=/dev/null
    peak=$(timeout 60 qemu-arm build-arm-nano/quern_embed_runner.elf --stack-peak "$1" <"$input" 2>/dev/null | sed -n "s/^STACK PEAK //p")
    echo "${peak:-0} $1"' _ {} | sort -n)
echo "$peaks" | tail -n 3
reserve_k=$(sed -n 's/^STACK_RESERVE = \([0-9]*\)K;/\1/p' examples/embed/cortex_m4.ld)
deepest=$(echo "$peaks" | tail -n 1 | cut -d' ' -f1)
if [ "$deepest" -le $((reserve_k * 1024)) ]; then
  echo "deepest stack $deepest bytes, within the firmware's reserve of $((reserve_k * 1024))"
else
  echo "deepest stack $deepest bytes, OVER the firmware's reserve of $((reserve_k * 1024))"
  echo "(raise STACK_RESERVE in examples/embed/cortex_m4.ld, or take less stack per nesting level)"
  status=1
fi
exit $status
