#!/usr/bin/env bash
# The main job: builds the library and tours it under Wine on a sample
# installation, each step a real call through vozora-probe.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
vozora_build_windows
vozora_start_wine

build_bin="${VOZORA_ROOT}/build/windows/bin"
demo="${VOZORA_ROOT}/build/demo"
rm -rf "${demo}"
mkdir -p "${demo}"
# Installed as a user would: the library, and the stand-in suite DLLs beside it.
cmake --install build/windows --prefix "${demo}/vozora" --component library >/dev/null
cmake --install build/windows --prefix "${demo}/vozora" --component suite >/dev/null
bin="${demo}/vozora/bin"
cp "${build_bin}/vozora-demo-caller.exe" "${bin}/"
cp -r examples/sample-installation "${demo}/installation"
win() { winepath -w "$1" 2>/dev/null; }
install_dir="$(win "${demo}/installation")"

step() { printf '\n== %s\n' "$*"; }
# Shows the command as a person would type it, then its real output.
probe() {
  printf '$ vozora-probe'
  printf ' %q' "$@"
  printf '\n'
  wine "${bin}/vozora-probe.exe" "$@" | tr -d '\r' || printf '(exit status %d)\n' "$?"
}

step "The installation's five settings, in the Wine registry"
key='HKCU\Software\Vozora\Installation'
for setting in SystemCacheDir:system SourceDir:source TemplatesDir:templates WorkingDir:projects \
               ComponentsDir:components; do
  wine reg add "${key}" /v "${setting%%:*}" /t REG_SZ /d "${install_dir}\\${setting#*:}" /f >/dev/null 2>&1
  printf '%-15s %s\n' "${setting%%:*}" "${install_dir}\\${setting#*:}"
done

step "Directories and reference files derived from them"
probe --version
probe dirs
probe app rEzIrI
probe app "Unknown"

step "Wildcard matching: forward-only stars, '?' for one character"
probe match estimate-2026.xls '*.xls' 'est*-????.*' '*2025*'
probe match a.b.txt '*.txt'
probe parent 'C:\Plants\Unit 12\feed.dat'
probe parent 'C:\Plants\Unit 12\feed.dat' 8

step "A filtered tree copy of the projects folder, and what landed"
probe copy "${install_dir}\\projects" "$(win "${demo}")\\backup" --include '*.txt;*.csv;*.FIL' --exclude 'units*'
(cd "${demo}/backup" && find . -type f | sort)
probe copy "${install_dir}\\projects" "${install_dir}\\projects\\inside"

step "A file's facts"
probe file "${install_dir}\\system\\PFDREF"
probe file "${install_dir}\\missing.txt"

step "Starting programs: one waited for, three detached, then found and counted"
cp "${build_bin}/process_helper.exe" "${demo}/unit-sim.exe"
sim="$(win "${demo}/unit-sim.exe")"
probe launch --wait "${sim}" --sleep 300
probe launch "${sim}" --sleep 6000 >/dev/null
probe launch "${sim}" --sleep 6000 >/dev/null
probe launch "${sim}" --sleep 6000
sleep 1
probe ps "$(printf '%s' "${sim}" | tr '[:lower:]' '[:upper:]')"
first_id="$(wine "${bin}/vozora-probe.exe" ps "${sim}" | tr -d '\r' | sed -n 's/^first id *//p')"
probe path "${first_id}"

step "Stream connections of simulator unit models"
probe stream 'Feed 1' 'overhead vapor product' 'Bottoms Exit' 'Reflux' 'TUBE EXIT STREAM' 'Feed 12'

step "A caller's own program: copies, trimming, tokens and number conversion"
wine "${bin}/vozora-demo-caller.exe" | tr -d '\r'

step "Points and their text form"
probe point '12,-7,0'
probe point '-2147483648,2147483647,x'

step "Drawing references and component definitions from the object store"
probe ref 1 'P-101   '
probe ref 2 'FV-12'
probe ref 1 'NOPE'
probe comp 'C:\drawings\P-101.dwg'

printf '\nDone: every line above is the library answering through its public interface.\n'
