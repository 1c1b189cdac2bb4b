#!/usr/bin/env bash
# The footprint of the interpreter on a Cortex-M4, read from the firmware
# image built in BUILD_DIR (default build-mcu) by tools/arm_checks.sh:
# flash by origin (the core, the C library's formatted printing, number
# parsing, math, ...), static RAM, the size of the run's record, and the
# largest symbols. With --enforce it fails when a limit is exceeded:
# 64 KiB of flash for the core and the library code it pulls in, 2 KiB of
# static RAM besides the record.
set -euo pipefail
cd "$(dirname "$0")/.."

enforce=0
build=build-mcu
for arg in "$@"; do
  case "$arg" in
    --enforce) enforce=1 ;;
    *) build="$arg" ;;
  esac
done

elf="$build/quern_firmware.elf"
map="$build/quern_firmware.map"
probe=$(find "$build" -name 'record_probe.cpp.obj' -print -quit)
for file in "$elf" "$map" "$probe"; do
  [ -n "$file" ] && [ -f "$file" ] || { echo "size report: $build holds no firmware build (run tools/arm_checks.sh)"; exit 1; }
done

FLASH_LIMIT=65536
RAM_LIMIT=2048

sizes=$(awk -f tools/map_sizes.awk "$map")
bytes() { echo "$sizes" | awk -v k="$1" -v r="$2" '$1 == k && $2 == r { s += $3 } END { print s + 0 }'; }

echo "Image (arm-none-eabi-size):"
arm-none-eabi-size "$elf"
echo

printf '%-58s %8s %8s\n' "Flash by origin" "bytes" "KiB"
row() { awk -v n="$1" -v b="$2" 'BEGIN { printf "  %-56s %8d %8.1f\n", n, b, b / 1024 }'; }
total=0
for entry in \
  "core:interpreter core (libquern_core)" \
  "math:math library (libm: sqrt, exp, log, pow, trigonometry)" \
  "printf-double:printing doubles (_printf_float, dtoa)" \
  "printf:printf family, integers and strings" \
  "strtod:the C library's strtod (none: the core converts text itself)" \
  "dtoa-strtod-shared:big-number helpers of dtoa" \
  "double-arithmetic:software double arithmetic (libgcc)" \
  "stdio:stdio streams (none when built with QUERN_NO_STDIO)" \
  "malloc:allocator (calloc for the record)" \
  "libc-other:other C library (strings, rand, abort, locale)" \
  "other:other libraries"; do
  key=${entry%%:*}
  value=$(bytes "$key" FLASH)
  [ "$value" -eq 0 ] && [ "$key" = other ] && continue
  row "${entry#*:}" "$value"
  total=$((total + value))
done
row "core plus library code" "$total"
row "firmware glue (startup, stubs, adapters; not counted)" "$(bytes firmware FLASH)"
echo

ram=$(echo "$sizes" | awk '$2 == "RAM" { s += $3 } END { print s + 0 }')
printf '%-58s %8s\n' "Static RAM (.data + .bss)" "bytes"
for key in core libc-other malloc math firmware; do
  printf '  %-56s %8d\n' "$key" "$(bytes "$key" RAM)"
done
printf '  %-56s %8d\n' "total besides the record" "$ram"
record=$(arm-none-eabi-nm -S "$probe" | awk '$4 == "quern_record_size_probe" { print $2 }')
record=$((16#$record))
printf '  %-56s %8d\n' "the run's record, sizeof(Interpreter), on the heap" "$record"
echo

echo "Largest symbols (arm-none-eabi-nm --size-sort):"
arm-none-eabi-nm --size-sort -S -C "$elf" | tail -n 15 | awk '{
  size = 0; hex = tolower($2)
  for (i = 1; i <= length(hex); i++) size = size * 16 + index("0123456789abcdef", substr(hex, i, 1)) - 1
  $1 = ""; $2 = ""; $3 = ""; sub(/^ +/, "")
  printf "  %6d  %s\n", size, $0
}'
echo

status=0
verdict() {
  if [ "$2" -le "$3" ]; then echo "$1: $2 bytes, within the limit of $3"
  else echo "$1: $2 bytes, OVER the limit of $3"; status=1; fi
}
verdict "Flash for core plus library code" "$total" "$FLASH_LIMIT"
verdict "Static RAM besides the record" "$ram" "$RAM_LIMIT"
[ "$enforce" -eq 1 ] && exit "$status"
exit 0
