#!/usr/bin/env bash
# Builds and runs every test: the Windows DLLs of both flavours (MinGW, and
# the Microsoft C++ ABI) under Wine, the portable core natively under
# sanitizers, and each fuzzer for a bounded time; and checks that the
# project's C++ is formatted.
# Usage: scripts/test.sh [--fuzz-seconds N] [-R REGEX]
#   --fuzz-seconds N  fuzz each target for N seconds (default 30; 0 skips fuzzing)
#   -R REGEX          run only the tests whose CTest name matches, in every build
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
# CI holds the builds to warnings as errors.
vozora_build windows -DVOZORA_WERROR=ON
vozora_build windows-msvc -DVOZORA_WERROR=ON
vozora_build windows-checked -DVOZORA_WERROR=ON
vozora_build host -DVOZORA_WERROR=ON
# The foreground tests' Wine session has a display; each tree's fixtures
# start and stop its sessions.
vozora_start_display
vozora_at_exit vozora_stop_test_sessions

# Runs one preset's tests; a filter that matches none of them is no failure.
run_tests() {
  local preset="$1"
  # The listing is read whole: grep -q would stop reading at the first match,
  # and ctest, cut off, would fail the pipe.
  if ((${#filter[@]})) && ! ctest --preset "${preset}" "${filter[@]}" -N | grep -c 'Test *#' >/dev/null; then
    say "no test of this build matches"
    return 0
  fi
  ctest --preset "${preset}" "${filter[@]}"
}

# Succeeds when every C++ file of the project is as clang-format makes it
# (.clang-format); otherwise names each file that differs, with the count of
# places, and the command that formats them. The runtime's C++ headers have
# no extension.
check_format() {
  local files=() output differing
  mapfile -d '' files < <(find include platform src suite runtime tools examples tests bench fuzz -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' -o -path 'runtime/msvc/include/*' \) -print0 | sort -z)
  if output="$(clang-format-14 --dry-run --Werror "${files[@]}" 2>&1)"; then
    printf '%s files formatted as .clang-format says\n' "${#files[@]}"
    return 0
  fi
  differing="$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' <<<"${output}" | uniq -c)"
  if [[ -z "${differing}" ]]; then
    printf '%s\n' "${output}"
    return 1
  fi
  printf 'not formatted (places per file):\n%s\n' "${differing}"
  printf 'format them with: clang-format-14 -i%s\n' "$(awk '{printf " %s", $2}' <<<"${differing}")"
  return 1
}

# The figures that a tree's reliability and model tests printed, if they ran.
# Logs are read as bytes: the test programs print paths in the ANSI code page,
# which is no UTF-8 beyond ASCII.
test_figures() {
  local log="$1/Testing/Temporary/LastTest.log" figures='^\(stress\|measures\|leaks\|buffer guards\|tree-copy model\):'
  if LC_ALL=C grep -qsa "${figures}" "${log}"; then
    say "figures printed by the reliability and model tests ($2)"
    LC_ALL=C sed -n "/${figures}/,/^$/{/^\[/d;p}" "${log}"
  fi
}

status=0
say "Windows build, MinGW flavour, under Wine"
run_tests windows || status=1
test_figures build/windows "MinGW flavour"
say "Windows build, Microsoft-ABI flavour, under Wine: export check, caller program, behaviour tests"
run_tests windows-msvc || status=1
test_figures build/windows-msvc "Microsoft-ABI flavour"
# After the others, not beside them: two runs at once loaded the machine so
# far that Wine's listing of processes lost some, and test programs beside it hung.
say "checked flavour (undefined-behaviour traps, stack protector, fortified calls), under Wine"
run_tests windows-checked || status=1
# CTest fails a Wine test whose output shows an unhandled exception; as a
# second net, any such report in any build's log fails the run too.
traps="$(cat build/{windows,windows-msvc,windows-checked}/Testing/Temporary/LastTest.log 2>/dev/null |
  LC_ALL=C grep -a -c '^wine: Unhandled' || true)"
((traps == 0)) || status=1
printf '%s traps in all Windows builds\n' "${traps}"
test_figures build/windows-checked "checked flavour"
say "portable core, native, with sanitizers"
run_tests host || status=1
say "formatting of the project's C++ (clang-format-14)"
check_format || status=1
if ((fuzz_seconds > 0)); then
  say "fuzzing, ${fuzz_seconds}s per target"
  vozora_fuzz "${fuzz_seconds}" || status=1
else
  say "fuzzing skipped"
fi
exit "${status}"
