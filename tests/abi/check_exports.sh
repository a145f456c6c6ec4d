#!/usr/bin/env bash
# Compares the demangled export table of a DLL with the union of the lists
# in a folder (one member per line, one file per class). DEMANGLER is
# c++filt for GNU names or llvm-undname for Microsoft names.
# Usage: check_exports.sh OBJDUMP DEMANGLER DLL LIST_DIR
set -euo pipefail
objdump="$1" demangler="$2" dll="$3" list_dir="$4"

# llvm-undname echoes each name, then its meaning, then a blank line.
demangle() {
  case "${demangler##*/}" in
    *undname*) xargs -r "${demangler}" | awk 'NR % 3 == 2' ;;
    *) "${demangler}" ;;
  esac
}

actual="$("$(dirname "$0")/../../cmake/export_names.sh" "${objdump}" "${dll}" | demangle | LC_ALL=C sort)"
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
