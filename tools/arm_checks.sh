#!/usr/bin/env bash
# The embedded and 32-bit ARM checks, run by tools/test_all.sh:
#   0. the core as firmware builds it (QUERN_NO_STDIO), with the embedding
#      adapters (memory reader, character console), built natively under
#      AddressSanitizer and UndefinedBehaviorSanitizer: the whole script
#      suite through the script runner in examples/embed (needs no ARM tools);
#   1. the core and a firmware image for a Cortex-M4 (arm-none-eabi,
#      newlib-nano), its size report (tools/size_report.sh), the check that
#      it links no heap and no printf (tools/no_heap_check.sh), and the
#      image booted on an emulated board (qemu-system-arm);
#   2. the whole script suite under qemu-arm against the console program
#      built for 32-bit ARM Linux (arm-linux-gnueabihf, static);
#   3. the whole script suite under qemu-arm against the core built as the
#      firmware builds it (newlib-nano, memory reader, character console),
#      through the script runner in examples/embed, and the deepest
#      stack a script takes there;
#   4. the small profile (examples/microbit/small_profile.h): its script
#      suite (tests/profiles/small, and tests/embed) through the embed
#      runner built with it, natively under the sanitizers (step 0) and
#      under qemu-arm on the image's own Cortex-M0 code with newlib-nano,
#      and the deepest stack a script of it takes there; its firmware image
#      for the BBC micro:bit (Cortex-M0, 16 KiB of RAM), its size report,
#      the same check of no heap and no printf, the image booted on an
#      emulated micro:bit with its output compared, and the stack the
#      profile's deepest scripts take on that image, which with the record
#      and the static data must fit in its RAM.
# Has tools/provision.sh install the cross tools when they are missing;
# skips with a message only when they cannot be installed (fails in CI).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2

# Builds the script-test runner for the host, once.
runner=build-arm-host/script_test_runner_host
mkdir -p build-arm-host
c++ -std=c++20 -O2 tests/script_test_runner.cpp -o "$runner"

# Runs every script test (found now, so new ones are included) in the
# folders given (tests/scripts when none) against one program; prints each
# failure in full and fails when there is one. Scripts under a folder named
# board are the micro:bit image's own, and those under default_limits reach
# the default limits that a smaller profile lacks: both are left out.
find_scripts() {
  local action=$1
  shift
  find "$@" \( -name board -o -name default_limits \) -prune -o -name '*.rex' "$action"
}
run_suite() {
  local quern=$1 failures total
  shift
  [ $# -gt 0 ] || set -- tests/scripts
  failures=$(mktemp)
  find_scripts -print0 "$@" | sort -z |
    xargs -0 -P"$jobs" -I{} sh -c '
      report=$("$0" "$1" "$2" 2>&1) || printf "FAIL %s\n%s\n" "$2" "$report" >>"$3"' \
      "$runner" "$quern" {} "$failures"
  total=$(find_scripts -print "$@" | wc -l)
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

# The small profile's own suite (every limit on both sides, the deepest
# runs, the host functions) and the embedding suite, through the embed
# runner built with the profile.
echo "== Embedding: the small profile, natively under the sanitizers"
small_profile="$PWD/examples/microbit/small_profile.h"
small_suite=(tests/profiles/small tests/embed)
cmake -S examples/embed -B build-arm-host/embed-small -DQUERN_EMBED_RUNNER=ON -DCMAKE_BUILD_TYPE=Debug \
  -DQUERN_EMBED_PROFILE="$small_profile" \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-arm-host/embed-small -j"$jobs" >/dev/null
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite build-arm-host/embed-small/quern_embed_runner "${small_suite[@]}"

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
  bash tools/provision.sh arm
  if ! tools_present; then
    echo "== ARM checks SKIPPED: the ARM cross tools are missing and could not be installed"
    echo "   (tools/provision.sh arm installs them)"
    # In CI the firmware must be checked: a skip there is a failure.
    [ -z "${CI:-}" ] || exit 1
    exit 0
  fi
fi

echo "== ARM: Cortex-M4 firmware image (arm-none-eabi, newlib-nano)"
cmake -S examples/embed -B build-mcu -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-none-eabi.cmake" >/dev/null
cmake --build build-mcu -j"$jobs" >/dev/null
bash tools/size_report.sh build-mcu
# Neither firmware image may link an allocator or the C library's number
# printing; a failure is counted at the end, after the other checks.
heap_status=0
bash tools/no_heap_check.sh build-mcu/quern_firmware.elf || heap_status=1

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

# The micro:bit image (Cortex-M0, 16 KiB of RAM) with the small profile,
# and the same firmware measuring the stack the profile's deepest scripts
# take (examples/microbit).
echo "== ARM: micro:bit firmware image, small profile (Cortex-M0, newlib-nano)"
cmake -S examples/microbit -B build-microbit -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/arm-none-eabi-cortex-m0.cmake" >/dev/null
cmake --build build-microbit -j"$jobs" >/dev/null
bash tools/size_report.sh --flash-limit 262144 build-microbit
bash tools/no_heap_check.sh build-microbit/quern_firmware.elf build-microbit/quern_firmware_stack_peak.elf ||
  heap_status=1

echo "== ARM: micro:bit image on an emulated micro:bit (qemu-system-arm, microbit)"
microbit_status=0
if command -v qemu-system-arm >/dev/null 2>&1; then
  boot=examples/microbit/boot_microbit.sh
  # The firmware's own script: LEDs, ticks, the watchdog and the report;
  # then the event script in a session, which ends the output.
  serial=build-microbit/firmware_serial.txt
  "$boot" build-microbit/quern_firmware.elf "$serial" 'session (not )?closed: .*' || true
  if cmp -s "$serial" examples/microbit/firmware_output.txt; then
    echo "the micro:bit firmware printed the expected output"
  else
    echo "the micro:bit firmware's output differs from examples/microbit/firmware_output.txt:"
    diff examples/microbit/firmware_output.txt "$serial" || true
    microbit_status=1
  fi

  # The measurement: every script's output and run report as expected (the
  # deepest runs reach every limit at once), then the deepest stack against
  # the reserve in the linker script. Its last line is the last measured
  # script's peak, as the expected output ends.
  serial=build-microbit/stack_peak_serial.txt
  expected=examples/microbit/stack_peak_output.txt
  last_line=$(tail -n 1 "$expected" | sed 's/^STACK PEAK N /STACK PEAK [0-9]+ /')
  "$boot" build-microbit/quern_firmware_stack_peak.elf "$serial" "$last_line" || true
  if sed -E 's/^STACK PEAK [0-9]+/STACK PEAK N/' "$serial" | cmp -s - "$expected"; then
    echo "the measuring image printed the expected output"
  else
    echo "the measuring image's output differs from $expected (peaks as N):"
    sed -E 's/^STACK PEAK [0-9]+/STACK PEAK N/' "$serial" | diff "$expected" - || true
    microbit_status=1
  fi
  peaks=$(sed -n 's/^STACK PEAK \([0-9]*\) \(.*\)$/\1 \2/p' "$serial" | sort -n)
  echo "$peaks" | tail -n 3
  deepest=$(echo "$peaks" | tail -n 1 | cut -d' ' -f1)
  reserve=$(sed -n 's/^STACK_RESERVE = \([0-9]*\);/\1/p' examples/microbit/nrf51_microbit.ld)
  elf=build-microbit/quern_firmware.elf
  record=$((16#$(arm-none-eabi-nm -S "$elf" | awk '$4 == "quern_record" { print $2 }')))
  static=$(arm-none-eabi-size -A "$elf" | awk '$1 == ".data" || $1 == ".bss" { s += $2 } END { print s + 0 }')
  ram=16384
  if [ -z "$deepest" ]; then
    echo "the measuring image reported no stack peak"
    microbit_status=1
  else
    if [ "$deepest" -le "$reserve" ]; then
      echo "deepest stack $deepest bytes, within the micro:bit image's reserve of $reserve"
    else
      echo "deepest stack $deepest bytes, OVER the micro:bit image's reserve of $reserve"
      echo "(raise STACK_RESERVE in examples/microbit/nrf51_microbit.ld, if RAM is left)"
      microbit_status=1
    fi
    sum=$((static + deepest))
    echo "record $record + static data besides it $((static - record)) + deepest stack $deepest = $sum bytes of RAM"
    if [ "$sum" -le "$ram" ]; then
      echo "within the micro:bit's $ram"
    else
      echo "OVER the micro:bit's $ram"
      microbit_status=1
    fi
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
[ "$microbit_status" -eq 0 ] || status=1
[ "$heap_status" -eq 0 ] || status=1

# The small profile's suite on the micro:bit image's own code (Cortex-M0,
# newlib-nano), through the embed runner built beside the image and run
# under qemu-arm as a Linux process (examples/microbit/linux_user_m0.cpp).
echo "== ARM: small profile's script suite under qemu-arm, Cortex-M0 embed runner"
printf '#!/bin/sh\nexec qemu-arm "$(dirname "$0")/quern_embed_runner_m0.elf" "$@"\n' >build-microbit/quern-qemu
chmod +x build-microbit/quern-qemu
run_suite build-microbit/quern-qemu "${small_suite[@]}" || status=1

# The same runner's stack peaks over that suite: its deepest script must be
# one the micro:bit image measures (the runner's own frames differ from the
# firmware's, so its figures are compared among themselves only).
echo "== ARM: peak stack of one run, over the small profile's suite (Cortex-M0 embed runner)"
m0_peaks=$(find_scripts -print0 "${small_suite[@]}" | sort -z |
  xargs -0 -P"$jobs" -I{} sh -c '
    base="${1%.rex}"; input="$base.in"; [ -f "$input" ] || input=/dev/null
    options=""; [ -f "$base.args" ] && options=$(cat "$base.args")
    peak=$(timeout 60 qemu-arm build-microbit/quern_embed_runner_m0.elf $options --stack-peak "$1" <"$input" 2>/dev/null |
      sed -n "s/^STACK PEAK //p")
    echo "${peak:-0} $(basename "$base")"' _ {} | sort -n)
echo "$m0_peaks" | tail -n 3
suite_deepest=$(echo "$m0_peaks" | tail -n 1 | cut -d' ' -f1)
measured_deepest=$(sed -n 's/^STACK PEAK N \(.*\)$/\1/p' examples/microbit/stack_peak_output.txt |
  while read -r name; do echo "$m0_peaks" | awk -v n="$name" '$2 == n { print $1 }'; done | sort -n | tail -n 1)
if [ -n "$measured_deepest" ] && [ "$suite_deepest" -le "$measured_deepest" ]; then
  echo "the suite's deepest stack ($suite_deepest bytes) is reached by a script the micro:bit image measures"
else
  echo "the suite's deepest stack ($suite_deepest bytes) is deeper than any the micro:bit image measures"
  echo "(${measured_deepest:-none}): add that script to MEASURED_SCRIPTS in examples/microbit/CMakeLists.txt"
  status=1
fi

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
