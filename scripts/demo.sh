#!/usr/bin/env bash
# Builds the library and shows it at work under Wine.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
vozora_build_windows
vozora_start_wine
say "a caller of vozora.dll"
wine build/windows/bin/vozora-demo-caller.exe
