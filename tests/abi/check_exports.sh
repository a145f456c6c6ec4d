#!/usr/bin/env bash
# Compares the demangled export table of a DLL with the union of the lists
# in a folder (one member per line, one file per class), which spell each
# member as GNU c++filt demangles it. DEMANGLER is c++filt for a GNU DLL, or
# llvm-undname for a Microsoft-ABI one, whose names are brought to that
# spelling (cmake/gnu_spelling.sed, the rule by which its MinGW side pairs
# the two): each member once, since that ABI has one entry where GCC has a
# complete-object and a base-object constructor or destructor, and the
# default-construction closure of a class with a listed constructor beside
# them, which has no GNU form.
# Usage: check_exports.sh OBJDUMP DEMANGLER DLL LIST_DIR
set -euo pipefail
objdump="$1" demangler="$2" dll="$3" list_dir="$4"
here="$(dirname "$0")"

listed="$(cat "${list_dir}"/*.txt | grep -v -e '^#' -e '^[[:space:]]*$' | LC_ALL=C sort)"
# llvm-undname echoes each name, then its meaning, then a blank line.
case "${demangler##*/}" in
  *undname*)
    demangle() { xargs -r "${demangler}" | awk 'NR % 3 == 2' | sed -E -f "${here}/../../cmake/gnu_spelling.sed"; }
    closures="$(sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)::\1(.*/\1::`default ctor closure'"'"'()/p' <<<"${listed}")"
    expected="$(printf '%s\n%s\n' "${listed}" "${closures}" | grep -v '^$' | LC_ALL=C sort -u)"
    # A closure is taken where the DLL has one; a class without it lists none.
    optional="$(printf '%s\n' "${closures}" | LC_ALL=C sort -u)"
    ;;
  *)
    demangle() { "${demangler}"; }
    expected="${listed}"
    optional=""
    ;;
esac

actual="$("${here}/../../cmake/export_names.sh" "${objdump}" "${dll}" | demangle | LC_ALL=C sort)"
if [[ -z "${actual}" ]]; then
  echo "no export table found in ${dll}" >&2
  exit 1
fi
# Closures that the DLL does not export are no difference.
if [[ -n "${optional}" ]]; then
  expected="$(LC_ALL=C comm -23 <(printf '%s\n' "${expected}") \
    <(LC_ALL=C comm -23 <(printf '%s\n' "${optional}") <(printf '%s\n' "${actual}")))"
fi
if ! differences="$(diff <(printf '%s\n' "${expected}") <(printf '%s\n' "${actual}"))"; then
  echo "export table of ${dll} differs from ${list_dir} ('<' listed only, '>' exported only):" >&2
  grep -E '^[<>]' <<<"${differences}" >&2
  exit 1
fi
echo "$(printf '%s\n' "${actual}" | wc -l) exports, exactly as listed"
