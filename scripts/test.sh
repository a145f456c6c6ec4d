#!/usr/bin/env bash
# Builds the Windows DLLs and their tests and runs every test under Wine.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
vozora_build_windows
vozora_start_wine
ctest --preset windows
