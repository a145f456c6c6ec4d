#!/usr/bin/env bash
# Every module given must carry a VERSIONINFO resource (type 16) that names
# the build's version, the module's own file name and its flavour (never the
# other flavour), with the build's numbers in FILEVERSION and the prerelease
# flag exactly when the version is a development one (it holds "-dev").
# Usage: check_version_resources.sh OBJDUMP VERSION NUMBERS FLAVOUR OTHER_FLAVOUR MODULE...
#   NUMBERS  the version's numbers and the build number, as FILEVERSION holds them: 1.0.1.352
#   FLAVOUR, OTHER_FLAVOUR  the flavours' titles: MinGW, Microsoft-ABI
set -euo pipefail
objdump="$1" version="$2" numbers="$3" flavour="$4" other_flavour="$5"
shift 5
if [[ "${version}" == *-dev* ]]; then expected_prerelease=1; else expected_prerelease=0; fi

# A Perl pattern of the text in UTF-16LE, as resource strings are stored.
utf16() { printf '%s' "$1" | sed -e 's/[.+]/\\&/g' -e 's/[^\\]/&\\x00/g'; }
holds() { LC_ALL=C grep -q -a -P "$(utf16 "$2")" "$1"; }
# The fixed part of the resource (VS_FIXEDFILEINFO) follows its signature
# 0xFEEF04BD: then the structure's version, the file version's two words.
fixed_info() {
  local offset
  offset="$(LC_ALL=C grep -o -b -a -P '\xBD\x04\xEF\xFE' "$1" | sed -n 1p | cut -d: -f1)"
  [[ -n "${offset}" ]] || return 1
  read -r minor major build patch <<<"$(od -An -tu2 -j $((offset + 8)) -N 8 "$1")"
  read -r flags <<<"$(od -An -tu4 -j $((offset + 28)) -N 4 "$1")"
  echo "${major}.${minor}.${patch}.${build} $((flags & 2 ? 1 : 0))"
}

status=0
fail() { echo "$1" >&2; status=1; }
for module in "$@"; do
  name="$(basename "${module}")"
  headers="$("${objdump}" -p "${module}")" || headers=""
  if ! grep -q 'Type Table.*IDs: [1-9]' <<<"${headers}" || ! grep -q 'Entry: ID: 0x000010' <<<"${headers}"; then
    fail "no version resource in ${module}"
    continue
  fi
  before="${status}"
  holds "${module}" "${version}" || fail "version ${version} (UTF-16) not found in ${module}"
  # A resource that does not name its own file came from a linked library.
  holds "${module}" "${name}" || fail "the version resource of ${module} does not name ${name}"
  holds "${module}" "${flavour} flavour" || fail "the version resource of ${module} does not name the ${flavour} flavour"
  holds "${module}" "${other_flavour}" && fail "the version resource of ${module} names the ${other_flavour} flavour"
  fixed="$(fixed_info "${module}")" || fixed="none"
  [[ "${fixed}" == "${numbers} ${expected_prerelease}" ]] ||
    fail "${name}: FILEVERSION and prerelease flag are ${fixed}, expected ${numbers} ${expected_prerelease}"
  ((status == before)) && echo "${name}: ${version} (FILEVERSION ${fixed% *}, prerelease ${expected_prerelease}), ${flavour} flavour"
done
exit "${status}"
