#!/usr/bin/env bash
# Builds and runs every test: the Windows DLLs under Wine, the pure core
# natively under sanitizers, and each fuzzer for a bounded time.
# Usage: scripts/test.sh [--fuzz-seconds N]   (default 30 per fuzzer)
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

fuzz_seconds=30
while (($#)); do
  case "$1" in
    --fuzz-seconds) fuzz_seconds="$2"; shift 2 ;;
    *) echo "usage: $0 [--fuzz-seconds N]" >&2; exit 2 ;;
  esac
done

vozora_ensure_packages
vozora_build_windows
vozora_build_host
vozora_start_display
vozora_start_wine

status=0
say "Windows build, under Wine"
ctest --preset windows || status=1
say "figures printed by the reliability tests"
sed -n '/^\(stress\|measures\|leaks\|buffer guards\):/,/^$/{/^\[/d;p}' build/windows/Testing/Temporary/LastTest.log
say "pure core, native, with sanitizers"
ctest --preset host || status=1
say "fuzzing, ${fuzz_seconds}s per target"
vozora_fuzz "${fuzz_seconds}" || status=1
exit "${status}"
