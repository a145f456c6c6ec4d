# Shared by the project's scripts: what the build needs from Debian, a Wine
# prefix of the project's own with one persistent wineserver, and an X
# server of the run's own.
# shellcheck shell=bash

VOZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export WINEPREFIX="${VOZORA_ROOT}/build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko prompts when the prefix is first made.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# Wine keeps a Windows file name as a Unix one in the locale's character
# set: under the POSIX locale of a bare CI job no name with a letter beyond
# ASCII can be made at all.
export LC_ALL=C.UTF-8

say() { printf '==> %s\n' "$*" >&2; }

# command:package pairs the build cannot do without.
VOZORA_REQUIRED=(
  "x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64-posix"
  "wine:wine"
  "wineserver:wine"
  "wineboot:wine"
  "Xvfb:xvfb"
  "cmake:cmake"
  # The benchmark reports, and their tests in the native build.
  "awk:mawk"
  "ninja:ninja-build"
  "/usr/src/googletest/CMakeLists.txt:googletest"
  "clang++:clang"
  "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a:libclang-rt-14-dev"
  # The locales that give Wine the code pages of the code_pages tests.
  "localedef:libc-bin"
  "/usr/share/i18n/locales/ja_JP:locales"
  # The formatting check of scripts/test.sh.
  "clang-format-14:clang-format-14"
  # The Microsoft-ABI flavour: compiler, linker, archiver, resource compiler,
  # demangler, Wine's Windows and C runtime headers and import libraries, and
  # the import library maker for its GNU names.
  "clang++-14:clang-14"
  "lld-link-14:lld-14"
  "llvm-ar-14:llvm-14"
  "llvm-ranlib-14:llvm-14"
  "llvm-rc-14:llvm-14"
  "llvm-undname-14:llvm-14"
  # The link directives of objects (the C runtime a caller's program asks for).
  "llvm-readobj-14:llvm-14"
  "/usr/include/wine/wine/msvcrt/stdio.h:libwine-dev"
  "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/libucrtbase.a:libwine-dev"
  "x86_64-w64-mingw32-dlltool:binutils-mingw-w64-x86-64"
  "x86_64-w64-mingw32-objdump:binutils-mingw-w64-x86-64"
  "x86_64-w64-mingw32-objcopy:binutils-mingw-w64-x86-64"
  # scripts/package.sh: the release of the last commit, one build at a time.
  "git:git"
  "flock:util-linux"
  # Two-core runs under load (scripts/under-load.sh).
  "taskset:util-linux"
  # The read-only cases run as another user when the tests run as root.
  "setpriv:util-linux"
  # The tests make and remove links to folders on the host side.
  "/bin/ln:coreutils"
  "/bin/rm:coreutils"
  # The MinGW zip's pkg-config file builds a caller in its test.
  "pkg-config:pkgconf"
  # The zips' reference pages, made from vozora.h's comments.
  "doxygen:doxygen"
  # The probe's test on a console: a terminal for Wine's console.
  "script:bsdutils"
)

# Installs what is missing when run as root on Debian; otherwise names it.
vozora_ensure_packages() {
  local missing=() entry what package
  for entry in "${VOZORA_REQUIRED[@]}" "$@"; do
    what="${entry%%:*}"
    package="${entry#*:}"
    if [[ "${what}" == /* ]]; then
      compgen -G "${what}" >/dev/null && continue
    else
      command -v "${what}" >/dev/null 2>&1 && continue
    fi
    [[ " ${missing[*]} " == *" ${package} "* ]] || missing+=("${package}")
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

# Runs the given step when the script ends, the steps registered last first;
# an interrupted run ends through them as well.
VOZORA_AT_EXIT=()
vozora_at_exit() {
  VOZORA_AT_EXIT=("$1" "${VOZORA_AT_EXIT[@]}")
  trap vozora_run_at_exit EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

vozora_run_at_exit() {
  local step
  for step in "${VOZORA_AT_EXIT[@]}"; do "${step}"; done
}

# Starts an X server that stays when the caller ends, with its output, its
# display's number and its process id in FOLDER, and sets DISPLAY once it
# accepts connections. Xvfb takes the first display whose lock file and
# socket are free and reports the number when it is ready.
vozora_launch_xvfb() {
  local folder="$1" tries
  mkdir -p "${folder}"
  rm -f "${folder}/xvfb.display" "${folder}/xvfb.pid"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"${folder}/xvfb.display" \
    >"${folder}/xvfb.log" 2>&1 </dev/null &
  echo "$!" >"${folder}/xvfb.pid"
  for ((tries = 0; tries < 100; tries++)); do
    [[ -s "${folder}/xvfb.display" ]] && break
    if ! kill -0 "$(<"${folder}/xvfb.pid")" 2>/dev/null || ((tries == 99)); then
      say "Xvfb did not start; see ${folder}/xvfb.log"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=":$(tr -d '[:space:]' <"${folder}/xvfb.display")"
  export DISPLAY
}

# Stops the X server that vozora_launch_xvfb started with FOLDER, if it runs.
vozora_stop_xvfb() {
  local folder="$1" pid
  [[ -f "${folder}/xvfb.pid" ]] || return 0
  pid="$(<"${folder}/xvfb.pid")"
  rm -f "${folder}/xvfb.pid" "${folder}/xvfb.display"
  # Only that server, which writes to FOLDER's log: its id may have been
  # given to another process since.
  [[ "$(readlink "/proc/${pid}/fd/1" 2>/dev/null)" == "$(readlink -f "${folder}")/xvfb.log" ]] || return 0
  kill "${pid}" 2>/dev/null || true
  # A server this shell started is waited for; another one ends by itself.
  wait "${pid}" 2>/dev/null || true
}

# An X server of this run's own for the foreground tests, whose Wine session
# (started by their CTest fixture) gets real windows and a real foreground on
# it; stopped when the script ends.
vozora_start_display() {
  vozora_at_exit vozora_stop_display
  vozora_launch_xvfb "${VOZORA_ROOT}/build" || exit 1
}

# An interrupted ctest leaves the Wine sessions of its fixtures running; each
# build tree has its prefixes inside it (tests/wine/wine_tests.cmake).
vozora_stop_test_sessions() {
  local prefix
  for prefix in "${VOZORA_ROOT}"/build/*/wineprefix*; do
    [[ -d "${prefix}" ]] || continue
    WINEPREFIX="${prefix}" wineserver -k >/dev/null 2>&1 || true
  done
}

vozora_stop_display() { vozora_stop_xvfb "${VOZORA_ROOT}/build"; }

# Creates the prefix on first use, then starts its wineserver (persistent)
# and the prefix's services, all detached from our output: started later by a
# test, they would inherit its pipe and keep ctest waiting for ever. Succeeds
# only when it started the server itself; a server already running is left
# as it is.
vozora_prepare_wine() {
  mkdir -p "$(dirname "${WINEPREFIX}")"
  if [[ ! -f "${WINEPREFIX}/system.reg" ]]; then
    say "creating the Wine prefix ${WINEPREFIX}"
    wineboot --init >/dev/null 2>&1 </dev/null || true
    wineserver -w
  fi
  local started=1
  # wineserver puts itself in the background; status 2 means one already runs.
  wineserver -p >/dev/null 2>&1 </dev/null && started=0
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
  return "${started}"
}

# Keeps one wineserver for this run of a script, stopped when it ends.
vozora_start_wine() {
  if vozora_prepare_wine; then
    vozora_at_exit vozora_stop_wine
  fi
}

vozora_stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
}

# The version that the CMakeLists.txt on standard input carries, the last
# release's.
vozora_source_version() {
  sed -n 's/^project(vozora VERSION \([0-9.]*\) .*/\1/p'
}

# The lines of the section Unreleased of the CHANGELOG.md on standard input,
# without its heading.
vozora_unreleased_section() {
  awk '/^## \[Unreleased\]/ { open = 1; next } /^## / { open = 0 } open'
}

# Configures one preset (with any extra cache settings given) and builds it.
vozora_build() {
  local preset="$1"
  shift
  cmake --preset "${preset}" "$@" >/dev/null
  cmake --build --preset "${preset}"
}

# Runs each fuzzer for the given seconds on a scratch corpus seeded from
# fuzz/corpus; an input that crashes one is kept in fuzz/regressions.
vozora_fuzz() {
  local seconds="$1" target what log runs status=0
  for target in "${VOZORA_ROOT}"/build/host/bin/fuzz_*; do
    what="${target##*/fuzz_}"
    mkdir -p "${VOZORA_ROOT}/build/fuzz/${what}" "${VOZORA_ROOT}/fuzz/regressions/${what}"
    log="${VOZORA_ROOT}/build/fuzz/${what}.log"
    if "${target}" -max_total_time="${seconds}" -print_final_stats=1 \
         -artifact_prefix="${VOZORA_ROOT}/fuzz/regressions/${what}/" \
         "${VOZORA_ROOT}/build/fuzz/${what}" "${VOZORA_ROOT}/fuzz/corpus/${what}" >"${log}" 2>&1; then
      runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "${log}")"
      printf 'fuzz_%-10s %10s executions in %ss, %s inputs in its corpus, 0 crashes\n' \
        "${what}" "${runs}" "${seconds}" "$(ls "${VOZORA_ROOT}/build/fuzz/${what}" | wc -l)"
    else
      status=1
      printf 'fuzz_%-10s FAILED; the input is kept in fuzz/regressions/%s:\n' "${what}" "${what}"
      tail -30 "${log}"
    fi
  done
  return "${status}"
}
