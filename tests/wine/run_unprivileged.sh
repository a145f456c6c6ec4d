#!/usr/bin/env bash
# Runs some cases of a test program under Wine as a user other than root:
# Wine run by root writes through a file's read-only mark, so the cases that
# show the system refusing to replace a read-only file skip there. Run by
# root (as CI is), the program and the DLLs beside it are copied into a
# scratch folder that the user "nobody" owns, with a Wine prefix of its own
# there; run by anyone else, the cases run in a scratch prefix of that user.
# Fails when a selected case skips or none ran.
# Usage: run_unprivileged.sh PROGRAM GTEST_FILTER
set -euo pipefail
program="$1" filter="$2"
source "$(dirname "$0")/../../scripts/lib/common.sh"

scratch="$(mktemp -d)"
as_user=()
if [[ "$(id -u)" -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cleanup() {
  "${as_user[@]}" env WINEPREFIX="${scratch}/prefix" HOME="${scratch}" wineserver -k >/dev/null 2>&1 || true
  rm -rf "${scratch}"
}
trap cleanup EXIT
# The build folder may lie where nobody cannot read, such as below /root.
mkdir "${scratch}/bin"
cp "${program}" "$(dirname "${program}")"/*.dll "${scratch}/bin/"
[[ ! -f "$(dirname "${program}")/process_helper.exe" ]] || cp "$(dirname "${program}")/process_helper.exe" "${scratch}/bin/"
((${#as_user[@]} == 0)) || chown -R nobody:nogroup "${scratch}"

log="${scratch}/cases.log"
status=0
# The prefix is made on first use; the server is started detached, so that
# it holds none of ctest's output.
"${as_user[@]}" env HOME="${scratch}" WINEPREFIX="${scratch}/prefix" bash -c '
  wineboot --init >/dev/null 2>&1 </dev/null || true
  wineserver -p >/dev/null 2>&1 </dev/null || true
  wine "$0" --gtest_filter="$1" </dev/null >"$2" 2>&1' \
  "${scratch}/bin/$(basename "${program}")" "${filter}" "${log}" || status=$?
tr -d '\r' <"${log}"
((status == 0)) || exit "${status}"
if LC_ALL=C grep -aq '^\[  SKIPPED \]' "${log}"; then
  echo "run_unprivileged.sh: a case skipped even though Wine did not run as root" >&2
  exit 1
fi
if ! LC_ALL=C grep -aEq '^\[  PASSED  \] [1-9][0-9]* test' "${log}"; then
  echo "run_unprivileged.sh: no case matched ${filter}" >&2
  exit 1
fi
