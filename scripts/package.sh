#!/usr/bin/env bash
# Builds the library and makes its two zips: the library, and the stand-in
# suite DLLs.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
vozora_build_windows
(cd build/windows && cpack -G ZIP --config CPackConfig.cmake)
ls -l build/windows/package/*.zip
