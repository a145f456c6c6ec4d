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
vozora_build_checked
vozora_build_host
vozora_start_wine
vozora_start_wine "${VOZORA_CHECKED_WINEPREFIX}"

status=0
# The checked flavour's tests run beside the plain build's, each in its own
# prefix; their output follows once both are done.
checked_log=build/windows-checked/ctest.log
ctest --preset windows-checked >"${checked_log}" 2>&1 &
checked=$!
say "Windows build, under Wine"
ctest --preset windows || status=1
checked_status=0
wait "${checked}" || checked_status=1
say "checked flavour (undefined-behaviour traps, stack protector, fortified calls), under Wine"
if ((checked_status)); then
  status=1
  cat "${checked_log}"
fi
# A program that traps can still be reported as passed (seen under Wine),
# so every unhandled exception in either log fails the run.
traps="$(cat build/windows{,-checked}/Testing/Temporary/LastTest.log | grep -c '^wine: Unhandled' || true)"
((traps == 0)) || status=1
printf 'checked build: %s in %s; %s traps\n' "$(grep -E '^[0-9]+% tests passed' "${checked_log}")" \
  "$(sed -n 's/^Total Test time (real) = *//p' "${checked_log}")" "${traps}"
say "figures printed by the reliability and model tests"
sed -n '/^\(stress\|measures\|leaks\|buffer guards\|tree-copy model\):/,/^$/{/^\[/d;p}' build/windows/Testing/Temporary/LastTest.log
say "figures of the model test on the checked flavour"
sed -n '/^tree-copy model:/,/^$/p' build/windows-checked/Testing/Temporary/LastTest.log
say "pure core, native, with sanitizers"
ctest --preset host || status=1
say "fuzzing, ${fuzz_seconds}s per target"
vozora_fuzz "${fuzz_seconds}" || status=1
exit "${status}"
