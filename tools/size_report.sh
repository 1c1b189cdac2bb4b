#!/usr/bin/env bash
# The footprint of the interpreter on a microcontroller, read from the
# firmware image built in BUILD_DIR (default build-mcu, the Cortex-M4 image)
# by tools/arm_checks.sh: flash by origin (the core, math, software double
# arithmetic, and the C library parts an image could pull in, which the
# firmware images no longer do: its formatted printing, number conversion,
# allocator and streams show 0), static RAM, the size of the run's record,
# how the image's RAM is laid out, and the largest symbols. With --enforce
# it fails when a limit is exceeded: 64 KiB of flash (or --flash-limit
# BYTES) for the core and the library code it pulls in, 2 KiB of static RAM
# besides the record.
#   tools/size_report.sh [--enforce] [--flash-limit BYTES] [BUILD_DIR]
# The record lies in static memory, the image's symbol quern_record.
set -euo pipefail
cd "$(dirname "$0")/.."

enforce=0
build=build-mcu
FLASH_LIMIT=65536
RAM_LIMIT=2048
while [ $# -gt 0 ]; do
  case "$1" in
    --enforce) enforce=1 ;;
    --flash-limit) FLASH_LIMIT=$2; shift ;;
    *) build="$1" ;;
  esac
  shift
done

elf="$build/quern_firmware.elf"
map="$build/quern_firmware.map"
for file in "$elf" "$map"; do
  [ -f "$file" ] || { echo "size report: $build holds no firmware build (run tools/arm_checks.sh)"; exit 1; }
done
static_record=$(arm-none-eabi-nm -S "$elf" | awk '$4 == "quern_record" { print $2 }')
[ -n "$static_record" ] || { echo "size report: $elf holds no quern_record (the run's record)"; exit 1; }
record=$((16#$static_record))

sizes=$(awk -f tools/map_sizes.awk "$map")
bytes() { echo "$sizes" | awk -v k="$1" -v r="$2" '$1 == k && $2 == r { s += $3 } END { print s + 0 }'; }

echo "Image (arm-none-eabi-size):"
arm-none-eabi-size "$elf"
echo

printf '%-58s %8s %8s\n' "Flash by origin" "bytes" "KiB"
row() { awk -v n="$1" -v b="$2" 'BEGIN { printf "  %-56s %8d %8.1f\n", n, b, b / 1024 }'; }
total=0
for entry in \
  "core:interpreter core (libquern_core; -flto: with the glue)" \
  "math:math library (libm: sqrt, exp, log, pow, trigonometry)" \
  "printf-double:printing doubles (_printf_float, dtoa; none)" \
  "printf:printf family, integers and strings (none)" \
  "strtod:the C library's strtod (none: the core converts text)" \
  "dtoa-strtod-shared:big-number helpers of dtoa and strtod (none)" \
  "double-arithmetic:software double arithmetic (libgcc)" \
  "stdio:stdio streams (none when built with QUERN_NO_STDIO)" \
  "malloc:allocator, malloc and _sbrk (none: nothing allocates)" \
  "libc-other:other C library (strings, setjmp, errno, start-up)" \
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
# The record is the firmware's (record_storage.c), or the core's when the
# image is linked as one unit (-flto).
holder=firmware
[ "$(bytes firmware RAM)" -ge "$record" ] || holder=core
for key in core libc-other malloc math firmware; do
  value=$(bytes "$key" RAM)
  label=$key
  [ "$key" = firmware ] && label="firmware"
  if [ "$key" = "$holder" ]; then
    value=$((value - record))
    label="$label (besides the record)"
  fi
  printf '  %-56s %8d\n' "$label" "$value"
done
ram=$((ram - record))
printf '  %-56s %8d\n' "total besides the record" "$ram"
printf '  %-56s %8d\n' "the run's record, sizeof(Interpreter), in .bss" "$record"
echo

# The RAM region and the stack's reserve, as the linker script sets them;
# there is no heap: the rest is unused.
ram_length=$(awk '$1 == "RAM" && $2 ~ /^0x/ { print $3; exit }' "$map")
stack=$(arm-none-eabi-size -A "$elf" | awk '$1 == ".stack" { print $2 }')
if [ -n "$ram_length" ] && [ -n "$stack" ]; then
  ram_length=$((ram_length))
  static_total=$(arm-none-eabi-size -A "$elf" | awk '$1 == ".data" || $1 == ".bss" { s += $2 } END { print s + 0 }')
  printf '%-58s %8s\n' "RAM layout (linker script)" "bytes"
  printf '  %-56s %8d\n' "stack reserve" "$stack"
  printf '  %-56s %8d\n' "static data (.data + .bss)" "$static_total"
  printf '  %-56s %8d\n' "unused (no heap)" "$((ram_length - stack - static_total))"
  printf '  %-56s %8d\n' "RAM" "$ram_length"
  echo
fi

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
