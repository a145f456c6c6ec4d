#!/usr/bin/env bash
# Compares the demangled export table of a DLL with the union of the lists
# in a folder (one member per line, one file per class).
# Usage: check_exports.sh OBJDUMP CXXFILT DLL LIST_DIR
set -euo pipefail
objdump="$1" cxxfilt="$2" dll="$3" list_dir="$4"

actual="$("${objdump}" -p "${dll}" |
  awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
       on && /^\t\[ *[0-9]+\] / {sub(/^\t\[ *[0-9]+\] /, ""); print; next}
       on {on = 0}' |
  "${cxxfilt}" | LC_ALL=C sort)"
expected="$(cat "${list_dir}"/*.txt | grep -v -e '^#' -e '^[[:space:]]*$' | LC_ALL=C sort)"

if [[ -z "${actual}" ]]; then
  echo "no export table found in ${dll}" >&2
  exit 1
fi
if ! diff <(printf '%s\n' "${expected}") <(printf '%s\n' "${actual}") >/tmp/vozora-exports.diff.$$; then
  echo "export table of ${dll} differs from ${list_dir} ('<' listed only, '>' exported only):" >&2
  grep -E '^[<>]' /tmp/vozora-exports.diff.$$ >&2
  rm -f /tmp/vozora-exports.diff.$$
  exit 1
fi
rm -f /tmp/vozora-exports.diff.$$
echo "$(printf '%s\n' "${actual}" | wc -l) exports, exactly as listed"
