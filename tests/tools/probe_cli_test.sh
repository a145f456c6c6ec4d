#!/usr/bin/env bash
# vozora-probe's contract: its answers, its command line (options anywhere
# among the operands, "--" to end them, COMMAND --help), and exit status 0
# (success), 1 (failure reported by the library or a failed write) and 2
# (usage error: one line of reason and one pointing to --help, on standard
# error alone).
# Usage: probe_cli_test.sh PROBE VERSION FLAVOUR_TITLE
set -uo pipefail
probe="$1" version="$2" flavour="$3"
failures=0
scratch="$(mktemp -d)"
settings='HKCU\Software\Vozora\Installation'
machine_settings='HKLM\SOFTWARE\Vozora\Installation'
# A change of the settings that fails says what Wine answered, so that a
# failure of Wine itself can be told from one of the probe.
reg() {
  local status=0
  wine reg "$@" >"${scratch}/reg" 2>&1 </dev/null || status=$?
  ((status == 0)) || printf 'wine reg %s: exit status %s: %s\n' "$1" "${status}" "$(tr -d '\r' <"${scratch}/reg")" >&2
  return "${status}"
}
# The keys may be missing: no message then.
clear_settings() {
  wine reg delete "${settings}" /f >/dev/null 2>&1 </dev/null
  wine reg delete "${machine_settings}" /f >/dev/null 2>&1 </dev/null
}
trap 'clear_settings; rm -rf "${scratch}"' EXIT

fail() {
  printf 'FAILED: %s\n' "$1" >&2
  failures=$((failures + 1))
}

# run ARGS...: runs the probe; its exit status, standard output and standard
# error (without carriage returns) are left in status, out and err.
status=0 out="" err=""
run() {
  wine "${probe}" "$@" >"${scratch}/out" 2>"${scratch}/err" </dev/null
  status=$?
  out="$(tr -d '\r' <"${scratch}/out")"
  err="$(tr -d '\r' <"${scratch}/err")"
}

# expect STATUS PATTERN ARGS...: the exit status, and a line of either
# stream matching PATTERN (an extended expression, matched as bytes). A
# usage error must be two lines on standard error and nothing on standard
# output.
try_line="Try 'vozora-probe --help' for more information."
expect() {
  local expected="$1" pattern="$2" problem=""
  shift 2
  run "$@"
  if [[ "${status}" != "${expected}" ]]; then
    problem="exit status ${status}"
  elif ! LC_ALL=C grep -a -q -E -- "${pattern}" <<<"${out}"$'\n'"${err}"; then
    problem="no line matches /${pattern}/"
  elif ((expected == 2)) && [[ -n "${out}" || "$(wc -l <<<"${err}")" != 2 || "${err#*$'\n'}" != "${try_line}" ]]; then
    problem="not a reason and the --help line on standard error alone"
  fi
  [[ -z "${problem}" ]] ||
    fail "$(printf 'vozora-probe%s: expected status %s, %s:\n%s\n%s' "$(printf ' %q' "$@")" "${expected}" \
      "${problem}" "${out}" "${err}")"
}

# The version names the probe's flavour and the DLL it runs on, read from
# that DLL's version resource, whatever its file name; every command takes it.
version_pattern="$(sed 's/[.+]/\\&/g' <<<"${version}") \\(${flavour} flavour\\)"
expect 0 "^vozora-probe ${version_pattern}\$" --version
expect 0 "^[^ ]+\\.dll ${version_pattern}, file version [0-9]+(\\.[0-9]+){3}, loaded from \"[A-Z]:" --version
expect 0 "^vozora-probe ${version_pattern}\$" dirs --version
expect 0 "^vozora-probe ${version_pattern}\$" --vers
expect 0 'is a backslash' --help
expect 0 '^usage: vozora-probe' --help
expect 0 '^usage: vozora-probe' -h

# Usage errors, each with its reason.
expect 2 'no command given'
expect 2 'unknown command "nosuch"' nosuch
expect 2 'unknown option "--bogus"' --bogus
expect 2 'match needs a name' match onlyname
expect 2 'capacity must be a number' parent 'C:\a\b' lots
expect 2 'path needs one process id' path -5
expect 2 'dirs takes no arguments' dirs extra
expect 2 'launch needs a program' launch --wait
expect 2 'copy has no option "--bogus"' copy 'C:\a' 'C:\b' --bogus
expect 2 'match has no option "--wait"' match --wait a b
expect 2 'option "--include" needs a value \(LIST\)' copy 'C:\a' 'C:\b' --include
expect 2 'option "--no-recurse" takes no value' copy 'C:\a' 'C:\b' --no-recurse=yes
# After "--" an option's name is an operand, one too many here.
expect 2 'copy needs a source and a destination' copy -- 'C:\a' 'C:\b' --no-recurse

# Every command has its usage, listed by --help and printed by COMMAND --help
# (or -h) wherever it stands among the operands.
for command in dirs app apps match parent mkdir copy copy-simple file ps path launch stream point ref comp; do
  expect 0 "^  ${command} " --help
  expect 0 "^usage: vozora-probe ${command}( |\$)" "${command}" --help
done
expect 0 '^  --include=LIST +only files matching' copy -h
expect 0 '^usage: vozora-probe match ' match report.txt '*.txt' --help
expect 1 '"--help" +does not match "x"' match -- x --help
# What follows the program is its own command line, options and "--" too.
expect 1 'LaunchProcessWait "C:\\\\no\\\\such\\\\program\.exe" "--help -- --wait": not started \(0\)' \
  launch --wait 'C:\no\such\program.exe' --help -- --wait
expect 1 'LaunchProcess "C:\\\\no\\\\such\\\\program\.exe" "--wait -- x": process id 0' \
  launch 'C:\no\such\program.exe' --wait -- x

# Answers. A word with one dash is an operand: there are no short options.
expect 0 '"\*\.txt" +matches "report\.txt"' match report.txt '*.txt'
expect 1 'does not match' match a.b.txt '*.txt'
expect 0 'parent "C:\\\\a", length 4' parent 'C:\a\b.txt'
expect 1 'refused \(0xFFFFFFFF\)' parent "C:\\$(printf 'x%.0s' {1..300})\\y"
expect 0 'x=12 y=-7 z=0, written back as "12,-7,0"' point '12,-7,0'
expect 0 'x=-2 y=3 z=4, written back as "-2,3,4"' point '-2,3,4'
expect 0 'number 1 \(1\)' app rEzIrI
expect 1 'number -1 \(0\)' app ' REZIRI'
expect 0 '^46  ZOKALE$' apps
expect 0 '"Feed 1" +stream 1  inlet +left inlet' stream 'Feed 1'
expect 1 'stream 0  neither' stream 'Feed 12'
expect 1 'no path \(0\)' path 0
expect 1 'not started \(0\)' launch --wait 'C:\no\such\program.exe'

# Texts as the bytes the library gave: the tests' Wine session (C.UTF-8)
# has the ANSI code page 1252, where é is the byte e9; a backslash and
# control characters are escaped, so a tab and a backslash before a t differ.
expect 0 $'parent "C:\\\\\\\\proj\xe9t", length 9' parent 'C:\projét\a.txt'
expect 0 'parent "C:\\\\a\\tb", length 6' parent $'C:\\a\tb\\c.txt'
expect 0 'parent "C:\\\\a\\\\tb", length 7' parent 'C:\a\tb\c.txt'
expect 1 '"x" +does not match "a\\"b\\\\c"' match 'a"b\c' x
tree="${scratch}/projét src"
mkdir -p "${tree}/sub"
printf 'a' >"${tree}/a.txt"
printf 'b' >"${tree}/b.csv"
printf 'c' >"${tree}/sub/c.txt"
printf 'caf\xe9' >"${scratch}/last.txt"
win_scratch="$(winepath -w "${scratch}" 2>/dev/null)"
expect 0 $'^file +"[^"]*\\\\\\\\proj\xe9t src\\\\\\\\a\\.txt"$' file "${win_scratch}\\projét src\\a.txt"
expect 0 $'^last +\'\xe9\'$' file "${win_scratch}\\last.txt"

# A write that fails (a full disk) is an error, named on standard error.
wine "${probe}" apps >/dev/full 2>"${scratch}/err" </dev/null
status=$?
err="$(tr -d '\r' <"${scratch}/err")"
[[ "${status}" == 1 && "${err}" == "vozora-probe: write error: "* ]] ||
  fail "apps >/dev/full: expected status 1 and a write error, got ${status}: ${err}"
# On a console (Wine's, on a terminal made by script) a line goes out as
# characters converted from the ANSI code page, in one WriteConsoleW call:
# é as U+00E9. Bytes written to a Windows console are read in its code
# page, the OEM one (850, 437), where 0xE9 is another letter; Wine's msvcrt
# converts them itself, one byte at a time, so the check reads what the
# probe hands to WriteConsoleW (Wine's trace of it) rather than the screen.
console="$(VOZORA_PROBE="${probe}" WINEDEBUG=-all,trace+console SHELL=/bin/sh \
  script -qec 'wine "${VOZORA_PROBE}" parent "C:\\projét\\a.txt"' /dev/null </dev/null)"
[[ "${console}" == *'WriteConsoleW ('*',L"parent \"C:\\\\proj\00e9t\", length 9\n",30,'* ]] ||
  fail "parent on a console: expected one WriteConsoleW of the line with U+00E9, got: ${console}"

# copy_case NAME FILES ARGS...: a copy whose arguments name the tree as SRC
# and a new folder as DST, and the files, sorted, that land there.
copy_case() {
  local name="$1" expected="$2" word landed
  shift 2
  local args=()
  for word in "$@"; do
    case "${word}" in
      SRC) args+=("${win_scratch}\\projét src") ;;
      DST) args+=("${win_scratch}\\copy ${name}") ;;
      *) args+=("${word}") ;;
    esac
  done
  expect 0 ': 1$' copy "${args[@]}"
  landed="$(cd "${scratch}/copy ${name}" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort | xargs)"
  [[ "${landed}" == "${expected}" ]] || fail "copy $*: landed \"${landed}\", expected \"${expected}\""
}
copy_case 1 'a.txt b.csv' --no-recurse SRC DST
copy_case 2 'a.txt b.csv' SRC --no-recurse DST
copy_case 3 'a.txt sub/c.txt' SRC DST --include '*.txt'
copy_case 4 'a.txt' --include='*.txt' --exclude=c* SRC DST
copy_case 5 'b.csv' SRC --include '*.csv' DST --no-recurse --keep-existing
copy_case 6 'a.txt b.csv sub/c.txt' -- SRC DST
# Options abbreviated as far as they stay unambiguous.
copy_case 7 'a.txt b.csv' --no-rec SRC DST
copy_case 8 'b.csv' SRC DST --inc='*.csv' --no

# The installation settings: a line on standard error names those missing,
# the answers and exit statuses stay the library's.
missing_line() {
  printf 'vozora-probe: installation settings missing: %s (looked for in %s, then %s)' "$1" \
    'HKEY_CURRENT_USER\Software\Vozora\Installation' 'HKEY_LOCAL_MACHINE\SOFTWARE\Vozora\Installation'
}
# expect_notice TEXT: the standard error of the last run is TEXT alone.
expect_notice() {
  [[ "${err}" == "$1" ]] || fail "$(printf 'standard error of the last run: expected "%s", got "%s"' "$1" "${err}")"
}
clear_settings
expect 1 '^GetDVADir +0  \(untouched\)$' dirs
expect 1 '^GetDVADir +0  \(untouched\)$' -- dirs
expect_notice "$(missing_line 'SystemCacheDir, SourceDir, TemplatesDir, WorkingDir, ComponentsDir')"
[[ "$(wc -l <<<"${out}")" == 18 ]] || fail "dirs without settings: expected 18 lines of answers, got: ${out}"
expect 1 'definition file "" \(0\)' comp 'C:\drawings\P-101.dwg'
expect_notice "$(missing_line ComponentsDir)"
expect 0 'number 1 \(1\)' app rEzIrI
expect_notice "" # a command that reads no setting says nothing of them
for setting in SystemCacheDir SourceDir TemplatesDir WorkingDir ComponentsDir; do
  reg add "${machine_settings}" /v "${setting}" /t REG_SZ /d "C:\\installation\\${setting}" /f ||
    fail "reg add ${setting}"
done
expect 0 '^GetDVADir +1  "C:\\\\installation\\\\SourceDir"$' dirs
expect_notice ""
expect 1 'reference file "C:\\\\installation\\\\SystemCacheDir\\\\PFDREF"' ref 1 NOPE
expect_notice ""
# A value the user has, even an empty one, stands before the machine's.
reg add "${settings}" /v SourceDir /t REG_SZ /d '' /f || fail "reg add SourceDir"
reg add "${settings}" /v TemplatesDir /t REG_SZ /d '' /f || fail "reg add TemplatesDir"
expect 1 '^GetTemplatesDir +1  ""$' dirs
expect_notice "$(missing_line 'SourceDir, TemplatesDir')"

if ((failures)); then
  echo "${failures} probe checks failed" >&2
  exit 1
fi
echo "all probe checks passed"
