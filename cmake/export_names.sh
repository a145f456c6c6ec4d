#!/usr/bin/env bash
# Prints the names in the export table of a Windows module, one a line, as
# the binary tools' dump lists them.
# Usage: export_names.sh OBJDUMP MODULE
set -euo pipefail
"$1" -p "$2" |
  awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
       on && /^\t\[ *[0-9]+\] / {sub(/^\t\[ *[0-9]+\] /, ""); print; next}
       on {on = 0}'
