#!/usr/bin/env bash
# CTest fixture around every test that runs under Wine, so that one test can
# be run by hand with ctest -R: "start" readies the prefix and leaves a
# wineserver with the prefix's services running, "stop" ends the server again
# if "start" was the one that started it.
# With "display FOLDER", the session is on a display: the one DISPLAY names,
# or where that is unset or empty, an X server (Xvfb) of the fixture's own,
# whose number "start" leaves in FOLDER/xvfb.display
# (tests/wine/on_fixture_display.sh) and "stop" ends.
# With "locale LOCALE LOCPATH" (such as ja_JP.UTF-8), the session runs under
# that Unix locale, built into LOCPATH first, so that Wine gives the prefix
# the ANSI code page of that locale.
# Usage: wine_fixture.sh start|stop WINEPREFIX MARKER_FILE [display FOLDER] [locale LOCALE LOCPATH]
set -euo pipefail
usage() { echo "usage: $0 start|stop WINEPREFIX MARKER_FILE [display FOLDER] [locale LOCALE LOCPATH]" >&2; exit 2; }
(($# >= 3)) || usage
action="$1" prefix="$2" marker="$3"
shift 3
display_folder="" locale="" locpath=""
while (($#)); do
  case "$1" in
    display) (($# >= 2)) || usage; display_folder="$2"; shift 2 ;;
    locale) (($# >= 3)) || usage; locale="$2" locpath="$3"; shift 3 ;;
    *) usage ;;
  esac
done
source "$(dirname "$0")/../../scripts/lib/common.sh"
export WINEPREFIX="${prefix}"
if [[ -n "${locale}" ]]; then
  if [[ "${action}" == start && ! -d "${locpath}/${locale}" ]]; then
    mkdir -p "${locpath}"
    # The language and the character set, as in ja_JP.UTF-8.
    localedef -i "${locale%%.*}" -f "${locale#*.}" "${locpath}/${locale}"
  fi
  export LOCPATH="${locpath}" LC_ALL="${locale}"
fi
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
  *) usage ;;
esac
