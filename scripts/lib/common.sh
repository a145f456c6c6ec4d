# Shared by the project's scripts: what the build needs from Debian, and a
# Wine prefix of the project's own with one persistent wineserver.
# shellcheck shell=bash

VOZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export WINEPREFIX="${VOZORA_ROOT}/build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko prompts when the prefix is first made.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

say() { printf '==> %s\n' "$*" >&2; }

# command:package pairs the build cannot do without.
VOZORA_REQUIRED=(
  "x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix"
  "wine:wine64"
  "cmake:cmake"
  "ninja:ninja-build"
  "/usr/src/googletest/CMakeLists.txt:googletest"
)

# Installs what is missing when run as root on Debian; otherwise names it.
vozora_ensure_packages() {
  local missing=() entry what package
  for entry in "${VOZORA_REQUIRED[@]}" "$@"; do
    what="${entry%%:*}"
    package="${entry#*:}"
    if [[ "${what}" == /* ]]; then
      [[ -e "${what}" ]] && continue
    else
      command -v "${what}" >/dev/null 2>&1 && continue
    fi
    missing+=("${package}")
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ "$(id -u)" -eq 0 ]] && command -v apt-get >/dev/null 2>&1; then
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y --no-install-recommends "${missing[@]}" </dev/null; then
      apt-get update </dev/null
      apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
    fi
  else
    say "missing packages; install them with:"
    say "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

# Creates the prefix on first use and keeps one wineserver for this run.
vozora_start_wine() {
  mkdir -p "${VOZORA_ROOT}/build"
  if [[ ! -f "${WINEPREFIX}/system.reg" ]]; then
    say "creating the Wine prefix ${WINEPREFIX}"
    wineboot --init >/dev/null 2>&1 </dev/null || true
    wineserver -w
  fi
  wineserver -p >/dev/null 2>&1 </dev/null &
  trap vozora_stop_wine EXIT
  # Start the prefix's services now, detached from our output: started later
  # by a test, they would inherit its pipe and keep ctest waiting for ever.
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

vozora_stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
}

vozora_build_windows() {
  cmake --preset windows >/dev/null
  cmake --build --preset windows
}
