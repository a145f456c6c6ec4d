#!/usr/bin/env bash
# CTest fixture around every test that runs under Wine, so that one test can
# be run by hand with ctest -R: "start" readies the prefix and leaves a
# wineserver with the prefix's services running, "stop" ends the server again
# if "start" was the one that started it.
# Usage: wine_fixture.sh start|stop WINEPREFIX MARKER_FILE
set -euo pipefail
action="$1" prefix="$2" marker="$3"
source "$(dirname "$0")/../../scripts/lib/common.sh"
export WINEPREFIX="${prefix}"
case "${action}" in
  start)
    rm -f "${marker}"
    if vozora_prepare_wine; then
      touch "${marker}"
    fi
    ;;
  stop)
    if [[ -f "${marker}" ]]; then
      rm -f "${marker}"
      vozora_stop_wine
    fi
    ;;
  *) echo "usage: $0 start|stop WINEPREFIX MARKER_FILE" >&2; exit 2 ;;
esac
