#!/usr/bin/env bash
# Checks that firmware images link no heap and none of the C library's
# formatted printing: the record lies in static memory, the core prints
# numbers itself, and the firmware puts its own lines together. Lists, for
# each image, the symbols of the allocator (malloc and its kin, _sbrk) and
# of the printf family (its number printing: _printf_float, _dtoa_r,
# _printf_i) that the image defines, and fails when there is one.
#   tools/no_heap_check.sh IMAGE.elf...
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 IMAGE.elf..." >&2
  exit 2
fi

FORBIDDEN=(
  malloc _malloc_r calloc _calloc_r free _free_r realloc _realloc_r reallocf _reallocf_r
  memalign _memalign_r posix_memalign aligned_alloc valloc pvalloc _sbrk _sbrk_r sbrk
  printf _printf_r vprintf _vprintf_r fprintf _fprintf_r vfprintf _vfprintf_r
  sprintf _sprintf_r vsprintf _vsprintf_r snprintf _snprintf_r vsnprintf _vsnprintf_r
  asprintf _asprintf_r vasprintf _vasprintf_r dprintf _dprintf_r
  iprintf siprintf sniprintf vsniprintf _svfprintf_r _svfiprintf_r _vfiprintf_r
  _printf_float _printf_i _printf_common _dtoa_r __dtoa _ldtoa_r Balloc _Balloc
)

status=0
for image in "$@"; do
  if [ ! -f "$image" ]; then
    echo "$image: no such image"
    status=1
    continue
  fi
  found=$(arm-none-eabi-nm --defined-only "$image" | awk '{ print $NF }' | sort -u |
    grep -Fx "$(printf '%s\n' "${FORBIDDEN[@]}")" | tr '\n' ' ' | sed 's/ $//' || true)
  if [ -z "$found" ]; then
    echo "$image: no heap and no C library printing (none of ${#FORBIDDEN[@]} symbols)"
  else
    echo "$image: LINKS $found"
    status=1
  fi
done
exit $status
