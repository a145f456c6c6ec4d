#!/usr/bin/env bash
# Writes a module-definition file that gives each export of the
# Microsoft-ABI vozora.dll the GNU name a MinGW-built caller links against:
# lines "GNU_NAME == MSVC_NAME", paired by the demangled signature. Both
# constructor and destructor variants of GCC map to the one Microsoft entry.
# Every GNU export must find its partner, and every Microsoft export but the
# default-construction closure (no GNU form) must be taken.
# Usage: gnu_names_def.sh OBJDUMP CXXFILT UNDNAME GNU_DLL MSVC_DLL OUTPUT
set -euo pipefail
objdump="$1" cxxfilt="$2" undname="$3" gnu_dll="$4" msvc_dll="$5" output="$6"

exports() { "$(dirname "$0")/export_names.sh" "${objdump}" "$1"; }

# "NAME<tab>SIGNATURE" with the Microsoft form brought to GCC's spelling.
gnu="$(exports "${gnu_dll}" | while read -r name; do
  printf '%s\t%s\n' "${name}" "$(printf '%s\n' "${name}" | "${cxxfilt}")"
done)"
msvc="$(exports "${msvc_dll}" | while read -r name; do
  printf '%s\t%s\n' "${name}" "$("${undname}" "${name}" | sed -n 2p | sed -E -f "$(dirname "$0")/gnu_spelling.sed")"
done)"

awk -F '\t' -v dll="$(basename "${msvc_dll}")" '
  NR == FNR { msvc[$2] = $1; next }
  {
    if (!($2 in msvc)) { print "no Microsoft export for " $1 " (" $2 ")" > "/dev/stderr"; bad = 1; next }
    lines[++n] = $1 " == " msvc[$2]
    taken[$2] = 1
  }
  END {
    for (signature in msvc)
      if (!(signature in taken) && signature !~ /default ctor closure/) {
        print "no GNU export for " msvc[signature] " (" signature ")" > "/dev/stderr"; bad = 1
      }
    if (bad) exit 1
    print "LIBRARY " dll
    print "EXPORTS"
    for (i = 1; i <= n; i++) print lines[i]
  }' <(printf '%s\n' "${msvc}") <(printf '%s\n' "${gnu}") >"${output}.tmp"
mv "${output}.tmp" "${output}"
