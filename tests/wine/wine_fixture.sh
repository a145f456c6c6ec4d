#!/usr/bin/env bash
# CTest fixture around every test that runs under Wine, so that one test can
# be run by hand with ctest -R: "start" readies the prefix and leaves a
# wineserver with the prefix's services running, "stop" ends the server again
# if "start" was the one that started it. Given a DISPLAY_FOLDER, the session
# is on a display: the one DISPLAY names, or where that is unset or empty, an
# X server (Xvfb) of the fixture's own, whose number "start" leaves in
# DISPLAY_FOLDER/xvfb.display (tests/wine/on_fixture_display.sh) and "stop"
# ends.
# Usage: wine_fixture.sh start|stop WINEPREFIX MARKER_FILE [DISPLAY_FOLDER]
set -euo pipefail
action="$1" prefix="$2" marker="$3" display_folder="${4:-}"
source "$(dirname "$0")/../../scripts/lib/common.sh"
export WINEPREFIX="${prefix}"
case "${action}" in
  start)
    rm -f "${marker}"
    if [[ -n "${display_folder}" ]]; then
      vozora_stop_xvfb "${display_folder}"
      if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null; then
        vozora_launch_xvfb "${display_folder}"
      fi
    fi
    if vozora_prepare_wine; then
      touch "${marker}"
    fi
    ;;
  stop)
    if [[ -f "${marker}" ]]; then
      rm -f "${marker}"
      vozora_stop_wine
    fi
    [[ -z "${display_folder}" ]] || vozora_stop_xvfb "${display_folder}"
    ;;
  *) echo "usage: $0 start|stop WINEPREFIX MARKER_FILE [DISPLAY_FOLDER]" >&2; exit 2 ;;
esac
