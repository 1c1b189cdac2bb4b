#!/usr/bin/env bash
# Installs what the tests and tools need, and only what is missing: the one
# place the project calls the package manager (Debian's apt-get, as root).
#   tools/provision.sh [GROUP]...   (no group: all of them)
# Groups:
#   docs      mandoc (the manual page's lint) and the locales' sources (the
#             package test makes a decimal-comma locale of its own from them)
#   arm       the ARM cross compilers, newlib-nano and qemu (tools/arm_checks.sh)
#   memcheck  valgrind (tools/memcheck.sh)
#   fuzz      clang with libFuzzer and the sanitizers (tools/fuzz_smoke.sh)
#   bench     Lua 5.4, GNU time and Google Benchmark (bench/run)
# Without root or apt-get it installs nothing and says what is missing; the
# scripts that need a tool then skip it (and fail in CI).
set -euo pipefail

packages_of() {
  case $1 in
    docs) echo mandoc locales ;;
    arm) echo gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib \
      g++-arm-linux-gnueabihf qemu-user qemu-system-arm ;;
    memcheck) echo valgrind ;;
    fuzz) echo clang libclang-rt-14-dev ;;
    bench) echo lua5.4 time libbenchmark-dev ;;
    *) echo "provision: unknown group '$1' (docs, arm, memcheck, fuzz, bench)" >&2; return 1 ;;
  esac
}

[ $# -gt 0 ] || set -- docs arm memcheck fuzz bench
wanted=()
for group in "$@"; do
  for package in $(packages_of "$group"); do wanted+=("$package"); done
done

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if [ "$(id -u)" -ne 0 ] || ! command -v apt-get >/dev/null 2>&1; then
  echo "provision: missing ${missing[*]} (install them as root with apt-get)"
  exit 0
fi
echo "provision: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another installer may hold the package lock for a while: wait for it.
apt=(apt-get -o DPkg::Lock::Timeout=600 -y -qq)
"${apt[@]}" update </dev/null >/dev/null || true
# One by one when the set fails, so a package this release lacks does not
# keep the others out.
if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" </dev/null >/dev/null; then
  for package in "${missing[@]}"; do
    "${apt[@]}" install --no-install-recommends "$package" </dev/null >/dev/null || true
  done
fi
