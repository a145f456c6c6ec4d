#!/usr/bin/env bash
# Every module given must carry a VERSIONINFO resource (type 16) that names
# the project's version and the module's own file name.
# Usage: check_version_resources.sh OBJDUMP VERSION MODULE...
set -euo pipefail
objdump="$1" version="$2"
shift 2
status=0
for module in "$@"; do
  if ! "${objdump}" -p "${module}" | grep -q 'Type Table.*IDs: [1-9]' ||
     ! "${objdump}" -p "${module}" | grep -q 'Entry: ID: 0x000010'; then
    echo "no version resource in ${module}" >&2
    status=1
  elif ! LC_ALL=C grep -q -a -P "$(printf '%s' "${version}" | sed -e 's/\./\\./g' -e 's/[^\\]/&\\x00/g')" "${module}"; then
    echo "version ${version} (UTF-16) not found in ${module}" >&2
    status=1
  elif ! LC_ALL=C grep -q -a -P "$(printf '%s' "$(basename "${module}")" | sed -e 's/\./\\./g' -e 's/[^\\]/&\\x00/g')" "${module}"; then
    # A resource that does not name its own file came from a linked library.
    echo "the version resource of ${module} does not name $(basename "${module}")" >&2
    status=1
  else
    echo "$(basename "${module}"): version resource present"
  fi
done
exit "${status}"
