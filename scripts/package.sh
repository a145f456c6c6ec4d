#!/usr/bin/env bash
# Builds both flavours of the library and makes the two zips of each: the
# library, and the stand-in suite DLLs.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
vozora_build windows
vozora_build windows-msvc
for tree in build/windows build/windows-msvc; do
  (cd "${tree}" && cpack -G ZIP --config CPackConfig.cmake)
done
ls -l build/windows/package/*.zip build/windows-msvc/package/*.zip
