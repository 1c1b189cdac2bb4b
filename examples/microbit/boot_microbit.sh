#!/usr/bin/env bash
# Boots a firmware image on QEMU's micro:bit (nRF51822, Cortex-M0) and
# writes what it sends through its UART to a file:
#   boot_microbit.sh IMAGE.elf OUTPUT.txt LAST_LINE
# LAST_LINE is an extended regular expression for the image's last line of
# output. The firmware sleeps when it is done, so the emulator is stopped
# once that line (or "HARD FAULT") has arrived and a moment more has passed
# (output that should not be there then shows up), or after a minute. An
# emulator that stops by itself met a fault the board could not handle
# (QEMU ends on a Cortex-M0's lockup, as after a stack overrun). Nothing is
# ever received: the serial port is a file. Exits 0 when the last line
# came, 1 otherwise (with the emulator's message), 2 on bad usage.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 IMAGE.elf OUTPUT.txt LAST_LINE" >&2
  exit 2
fi
image=$1
output=$2
last_line=$3
[ -f "$image" ] || { echo "no such image: $image" >&2; exit 2; }
command -v qemu-system-arm >/dev/null 2>&1 || { echo "qemu-system-arm is not installed" >&2; exit 2; }

emulator_log="${output%.txt}_emulator.txt"
: >"$output"
qemu-system-arm -M microbit -display none -monitor none -serial "file:$output" -kernel "$image" \
  </dev/null >"$emulator_log" 2>&1 &
emulator=$!

finished() { grep -Eq "^($last_line|HARD FAULT|C LIBRARY STOPPED)\$" "$output"; }

stopped=0
{
  for _ in $(seq 120); do
    if finished; then
      sleep 0.5
      break
    fi
    if ! kill -0 "$emulator"; then
      stopped=1
      break
    fi
    sleep 0.5
  done
  kill "$emulator" || true
  wait "$emulator" || true
} 2>/dev/null

if [ "$stopped" -eq 1 ]; then
  echo "the emulator stopped by itself: $(head -n 1 "$emulator_log")"
fi
if grep -Eq "^$last_line\$" "$output"; then
  exit 0
fi
echo "$image did not finish; its output:"
cat "$output"
exit 1
