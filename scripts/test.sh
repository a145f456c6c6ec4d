#!/usr/bin/env bash
# Builds and runs every test: the Windows DLLs under Wine, the portable core
# natively under sanitizers, and each fuzzer for a bounded time.
# Usage: scripts/test.sh [--fuzz-seconds N] [-R REGEX]
#   --fuzz-seconds N  fuzz each target for N seconds (default 30; 0 skips fuzzing)
#   -R REGEX          run only the tests whose CTest name matches, in both builds
#                     (fuzzing is skipped then unless --fuzz-seconds is given)
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

usage() { echo "usage: $0 [--fuzz-seconds N] [-R REGEX]" >&2; exit 2; }
fuzz_seconds=""
filter=()
while (($#)); do
  case "$1" in
    --fuzz-seconds) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || usage; fuzz_seconds="$2"; shift 2 ;;
    -R) [[ $# -ge 2 ]] || usage; filter=(-R "$2"); shift 2 ;;
    *) usage ;;
  esac
done
if [[ -z "${fuzz_seconds}" ]]; then
  if ((${#filter[@]})); then fuzz_seconds=0; else fuzz_seconds=30; fi
fi

vozora_ensure_packages
# CI holds both builds to warnings as errors.
vozora_build_windows -DVOZORA_WERROR=ON
vozora_build_host -DVOZORA_WERROR=ON
# The tests' own Wine session has no display; the foreground tests' has.
unset DISPLAY
vozora_start_wine
vozora_start_display

# Runs one preset's tests; a filter that matches none of them is no failure.
run_tests() {
  local preset="$1"
  if ((${#filter[@]})) && ! ctest --preset "${preset}" "${filter[@]}" -N | grep -q 'Test *#'; then
    say "no test of this build matches"
    return 0
  fi
  ctest --preset "${preset}" "${filter[@]}"
}

status=0
say "Windows build, under Wine"
run_tests windows || status=1
log=build/windows/Testing/Temporary/LastTest.log
if grep -qs '^\(stress\|measures\|leaks\|buffer guards\):' "${log}"; then
  say "figures printed by the reliability tests"
  sed -n '/^\(stress\|measures\|leaks\|buffer guards\):/,/^$/{/^\[/d;p}' "${log}"
fi
say "portable core, native, with sanitizers"
run_tests host || status=1
if ((fuzz_seconds > 0)); then
  say "fuzzing, ${fuzz_seconds}s per target"
  vozora_fuzz "${fuzz_seconds}" || status=1
else
  say "fuzzing skipped"
fi
exit "${status}"
