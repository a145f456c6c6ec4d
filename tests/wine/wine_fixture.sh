#!/usr/bin/env bash
# CTest fixture around every test that runs under Wine, so that one test can
# be run by hand with ctest -R: "start" readies the prefix and leaves a
# wineserver with the prefix's services running, "stop" ends the server again
# if "start" was the one that started it.
# With a LOCALE (such as ja_JP.UTF-8) the session runs under that Unix
# locale, built into LOCPATH first, so that Wine gives the prefix the ANSI
# code page of that locale.
# Usage: wine_fixture.sh start|stop WINEPREFIX MARKER_FILE [LOCALE LOCPATH]
set -euo pipefail
action="$1" prefix="$2" marker="$3" locale="${4:-}" locpath="${5:-}"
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
