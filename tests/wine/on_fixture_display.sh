#!/usr/bin/env bash
# Runs a command on the X server that the display session's fixture started
# (tests/wine/wine_fixture.sh), where it started one; else on the display
# DISPLAY names, if any.
# Usage: on_fixture_display.sh DISPLAY_FOLDER COMMAND [ARGUMENT...]
set -euo pipefail
display_folder="$1"
shift
if [[ -s "${display_folder}/xvfb.display" ]]; then
  DISPLAY=":$(tr -d '[:space:]' <"${display_folder}/xvfb.display")"
  export DISPLAY
fi
exec "$@"
