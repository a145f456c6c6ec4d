#!/usr/bin/env bash
# From the zips alone: builds a caller that crashes inside a vozora call, runs
# it under Wine, whose debugger (the prefix's AeDebug entry, "winedbg --auto")
# prints a backtrace, and checks that the frame of the crash names the
# library's function and source file; then, as a control, runs it again with
# the zip's debug file moved away and checks that the source file is gone,
# so the names came from that file. The program's output goes to a file;
# this test shows only the debugger's report, indented, never the loader's
# own line about the unhandled exception, which the test runs count as faults.
# The program's exit status is not checked: with several Wine programs
# running, a crashed one was seen to end with status 0 (once in 30).
# Usage: crash_backtrace.sh BUILD_DIR PACKAGE_NAME TOOLCHAIN DLL_NAME [RUNTIME_LIBRARY]
#   DLL_NAME  the DLL without .dll, as the debugger names its module: vozora, vozora-mingw
set -euo pipefail
build_dir="$1" name="$2" toolchain="$3" module="$4" runtime="${5:-}"
here="$(cd "$(dirname "$0")" && pwd)"
work="${build_dir}/crash-test"
root="$("${here}/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
cmake -S "${here}/crash" -B "${work}/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="${toolchain}" \
      -DCMAKE_PREFIX_PATH="${root}" ${runtime:+-DVOZORA_MSVC_RUNTIME="${runtime}"} >/dev/null
cmake --build "${work}/build" >/dev/null
cp "${work}/build/crash.exe" "${root}/bin/"

# Runs the caller with its output in work/LOG.log, shows the debugger's
# report and sets crash_frame to the frame the fault happened in. The log is
# read as bytes: its paths are in the ANSI code page (é as 0xE9), which is
# no UTF-8, and grep would call the log binary and not match across them.
crash_frame=""
run_crash() {
  local log="${work}/$1.log" status=0 fault frames
  DISPLAY= wine "${root}/bin/crash.exe" >"${log}" 2>&1 </dev/null || status=$?
  fault="$(tr -d '\r' <"${log}" | LC_ALL=C grep -a -E '^Unhandled exception: ' || true)"
  frames="$(tr -d '\r' <"${log}" | LC_ALL=C grep -a -E '^(=>| ) *[0-9]+ 0x' || true)"
  echo "crash.exe ($1) ended with status ${status}; the debugger reported:"
  sed 's/^/    /' <<<"${fault}"
  sed 's/^/    /' <<<"${frames}"
  if [[ -z "${fault}" ]]; then
    echo "no report: the debugger did not run (see ${log}; the prefix's AeDebug" \
         "entry must name \"winedbg --auto %ld %ld\" with Auto 1)" >&2
    exit 1
  fi
  if [[ "${fault}" != *"page fault on read access to 0x0000000000000010"* ]]; then
    echo "the program did not fault where it reads the unmapped text" >&2
    exit 1
  fi
  crash_frame="$(LC_ALL=C grep -a -E '^=>' <<<"${frames}" || true)"
  if [[ "${crash_frame}" != *" in ${module} "* ]]; then
    echo "the fault is not inside ${module}.dll" >&2
    exit 1
  fi
}

run_crash with-debug-file
if ! LC_ALL=C grep -q -a -E 'CekStringLib::GetTokenCount.*string_trim\.cpp:[0-9]+\]' <<<"${crash_frame}"; then
  echo "the frame of the crash does not name CekStringLib::GetTokenCount in string_trim.cpp" >&2
  exit 1
fi

debug_files=("${root}"/bin/vozora.pdb "${root}"/bin/vozora-mingw.dll.debug)
for file in "${debug_files[@]}"; do
  [[ -f "${file}" ]] && mv "${file}" "${work}/"
done
run_crash without-debug-file
if [[ "${crash_frame}" == *string_trim.cpp* ]]; then
  echo "without the zip's debug file the frame still names the source file:" \
       "its names came from elsewhere" >&2
  exit 1
fi
