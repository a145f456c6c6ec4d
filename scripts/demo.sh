#!/usr/bin/env bash
# The main job: builds the Microsoft-ABI flavour (the one the suite's
# programs load), installs it as a user does, and tours it under Wine on a
# sample installation, each step a real call through vozora-probe. Every
# call says what it expects: an answer (exit status 0) or a refusal (exit
# status 1). A call that gives anything else stops the tour, naming its step.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

vozora_ensure_packages
# CI holds the build to warnings as errors, as scripts/test.sh does after it.
vozora_build windows-msvc ${CI:+-DVOZORA_WERROR=ON}
vozora_start_wine

tree="${VOZORA_ROOT}/build/windows-msvc"
demo="${VOZORA_ROOT}/build/demo"
rm -rf "${demo}"
mkdir -p "${demo}"
# Installed as a user does: the library, and the stand-in suite DLLs beside it.
for component in library suite; do
  cmake --install "${tree}" --prefix "${demo}/vozora" --component "${component}" >/dev/null
done
bin="${demo}/vozora/bin"
# The demo's own programs: a caller of the library, and a program to start.
cp "${tree}/bin/vozora-demo-caller.exe" "${bin}/"
cp "${tree}/bin/process_helper.exe" "${demo}/unit-sim.exe"
cp -r examples/sample-installation "${demo}/installation"
win() { winepath -w "$1" 2>/dev/null; }
install_dir="$(win "${demo}/installation")"

started=${SECONDS}
current_step=""
step() {
  current_step="$1"
  printf '\n== %s\n' "$1"
}
fail() {
  printf '\ndemo.sh: step "%s" failed: %s\n' "${current_step}" "$1" >&2
  exit 1
}

# Runs a program of the installation under Wine, shows its output and keeps
# it in $output; its exit status must be the one expected.
output=""
run_expecting() {
  local expected="$1" shown="$2" status=0
  shift 2
  printf '$ %s' "${shown}"
  if (($#)); then printf ' %q' "$@"; fi
  ((expected == 0)) || printf '    # expects a refusal (exit status %d)' "${expected}"
  printf '\n'
  # Through a file, not a pipe: a program started detached inherits the
  # output, and a pipe would stay open until it ends.
  wine "${bin}/${shown}.exe" "$@" </dev/null >"${demo}/output.txt" 2>&1 || status=$?
  output="$(tr -d '\r' <"${demo}/output.txt")"
  [[ -z "${output}" ]] || printf '%s\n' "${output}"
  ((status == expected)) || fail "${shown} $* gave exit status ${status}, expected ${expected}"
}
answer() { run_expecting 0 vozora-probe "$@"; }
refusal() { run_expecting 1 vozora-probe "$@"; }

printf '\nEvery call below expects an answer (exit status 0) unless it is marked as expecting a refusal.\n'
step "The installation's five settings, in the Wine registry"
key='HKCU\Software\Vozora\Installation'
for setting in SystemCacheDir:system SourceDir:source TemplatesDir:templates WorkingDir:projects \
               ComponentsDir:components; do
  wine reg add "${key}" /v "${setting%%:*}" /t REG_SZ /d "${install_dir}\\${setting#*:}" /f >/dev/null 2>&1 </dev/null ||
    fail "reg add ${setting%%:*} failed"
  printf '%-15s %s\n' "${setting%%:*}" "${install_dir}\\${setting#*:}"
done

step "Directories and reference files derived from them"
answer --version
answer dirs
answer app rEzIrI
refusal app "Unknown"

step "Wildcard matching: forward-only stars, '?' for one character"
answer match estimate-2026.xls '*.xls' 'est*-????.*' '*2025*'
refusal match a.b.txt '*.txt'
answer parent 'C:\Plants\Unit 12\feed.dat'
answer parent 'C:\Plants\Unit 12\feed.dat' 8   # cut to the room given

step "A filtered tree copy of the projects folder, and what landed"
answer copy "${install_dir}\\projects" "$(win "${demo}")\\backup" --include '*.txt;*.csv;*.FIL' --exclude 'units*'
landed="$(cd "${demo}/backup" && find . -type f | sort)"
printf '%s\n' "${landed}"
[[ -n "${landed}" ]] || fail "the copy reported success but nothing landed"
refusal copy "${install_dir}\\projects" "${install_dir}\\projects\\inside"

step "A file's facts"
answer file "${install_dir}\\system\\PFDREF"
refusal file "${install_dir}\\missing.txt"

step "Starting programs: one waited for, three detached, then found and counted"
sim="$(win "${demo}/unit-sim.exe")"
# Every copy that starts notes itself in the log beside it; the count is
# taken once all four have.
log="${demo}/launches.log"
: >"${log}"
answer launch --wait "${sim}" --sleep 300
for _ in 1 2 3; do answer launch "${sim}" --sleep 6000; done
for ((tries = 0; $(wc -l <"${log}") < 4; tries++)); do
  ((tries < 300)) || fail "the started programs did not all start within 30 s"
  sleep 0.1
done
answer ps "$(printf '%s' "${sim}" | tr '[:lower:]' '[:upper:]')"
first_id="$(printf '%s\n' "${output}" | sed -n 's/^first id *//p')"
answer path "${first_id}"

step "Stream connections of simulator unit models"
answer stream 'Feed 1' 'overhead vapor product' 'Bottoms Exit' 'Reflux' 'TUBE EXIT STREAM'
refusal stream 'Feed 12'

step "A caller's own program: copies, trimming, tokens and number conversion"
run_expecting 0 vozora-demo-caller

step "Points and their text form"
answer point '12,-7,0'
answer point '-2147483648,2147483647,x'

step "Drawing references and component definitions from the object store"
answer ref 1 'P-101   '
answer ref 2 'FV-12'
refusal ref 1 'NOPE'
answer comp 'C:\drawings\P-101.dwg'

printf '\nDone in %d s: every answer and every refusal above came from the library as expected.\n' \
  "$((SECONDS - started))"
