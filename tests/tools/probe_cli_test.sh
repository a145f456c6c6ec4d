#!/usr/bin/env bash
# vozora-probe's contract: its answers, and exit status 0 (success), 1
# (failure reported by the library) and 2 (usage error).
# Usage: probe_cli_test.sh PROBE VERSION
set -uo pipefail
probe="$1" version="$2"
failures=0

# expect STATUS PATTERN ARGS...: the exit status and a line of output matching PATTERN.
expect() {
  local status="$1" pattern="$2"
  shift 2
  local output actual
  output="$(wine "${probe}" "$@" 2>&1)"
  actual=$?
  output="${output//$'\r'/}"
  if [[ "${actual}" != "${status}" ]] || ! grep -q -E -- "${pattern}" <<<"${output}"; then
    printf 'FAILED: vozora-probe %s\n  expected status %s and /%s/, got %s:\n%s\n' "$*" "${status}" "${pattern}" \
      "${actual}" "${output}" >&2
    failures=$((failures + 1))
  fi
}

expect 0 "^vozora-probe $(sed 's/[.+]/\\&/g' <<<"${version}")\$" --version
expect 0 '^usage: vozora-probe' --help
expect 2 'no command given'
expect 2 'unknown command "nosuch"' nosuch
expect 2 'match needs a name' match onlyname
expect 2 'capacity must be a number' parent 'C:\a\b' lots
expect 0 '"\*\.txt" +matches "report\.txt"' match report.txt '*.txt'
expect 1 'does not match' match a.b.txt '*.txt'
expect 0 'parent "C:\\a", length 4' parent 'C:\a\b.txt'
expect 1 'refused \(0xFFFFFFFF\)' parent "C:\\$(printf 'x%.0s' {1..300})\\y"
expect 0 'x=12 y=-7 z=0, written back as "12,-7,0"' point '12,-7,0'
expect 0 'number 1 \(1\)' app rEzIrI
expect 1 'number -1 \(0\)' app ' REZIRI'
expect 0 '^46  ZOKALE$' apps
expect 0 '"Feed 1" +stream 1  inlet +left inlet' stream 'Feed 1'
expect 1 'stream 0  neither' stream 'Feed 12'
expect 1 'no path \(0\)' path 0
expect 2 'path needs one process id' path -5
expect 1 'not started \(0\)' launch --wait 'C:\no\such\program.exe'

if ((failures)); then
  echo "${failures} probe checks failed" >&2
  exit 1
fi
echo "all probe checks passed"
