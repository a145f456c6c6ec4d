#!/usr/bin/env bash
# Follows the README's "Using a zip" as a user cross-building on Debian does:
# unpacks both zips, asks the CMake package's version file whether it
# serves requests of its own major version, configures the example project
# that the library's zip carries with the toolchain file the zip carries
# (nothing from this tree), and builds it in every configuration. Each program must import the
# release C runtime that the DLL runs on (never a debug one; a
# Microsoft-ABI object must also ask the linker for the release runtime,
# as it would on Windows), import the DLL of its flavour, find it, its debug
# file and the suite's DLLs beside it, and give the expected answer under Wine.
# Given a build tree of the other flavour, it then shows the two side by side
# (tests/consumer/flavours_side_by_side.sh).
# Usage: run_consumer_test.sh BUILD_DIR PACKAGE_NAME TOOLCHAIN_NAME VERSION RUNTIME_DLL DLL DEBUG_FILE OBJDUMP READOBJ
#                             [OTHER_TREE OTHER_PACKAGE_NAME OTHER_TOOLCHAIN_NAME OTHER_DLL]
#   RUNTIME_DLL  the release C runtime's DLL (UCRTBASE.DLL, MSVCRT.DLL)
#   DLL          the flavour's DLL (vozora.dll, vozora-mingw.dll)
#   DEBUG_FILE   its debug file (vozora.pdb, vozora-mingw.dll.debug)
set -euo pipefail
build_dir="$1" name="$2" toolchain="$3" version="$4" runtime_dll="$5" dll="$6" debug_file="$7" objdump="$8" readobj="$9"
other=("${@:10}")
work="${build_dir}/consumer-test"
root="$("$(dirname "$0")/../package/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
configurations=(Debug Release RelWithDebInfo MinSizeRel)
cmake -S "${root}/example" -B "${work}/build" -G "Ninja Multi-Config" \
      "-DCMAKE_CONFIGURATION_TYPES=$(IFS=';'; echo "${configurations[*]}")" \
      -DCMAKE_TOOLCHAIN_FILE="${root}/cmake/${toolchain}" \
      -DCMAKE_PREFIX_PATH="${root}" -DSUITE_DLL_DIR="${root}/bin" >/dev/null
status=0
fail() { echo "$1: $2" >&2; status=1; }

# The package's version is the build's numbers (1.0.1 for 1.0.1-dev+<commit>):
# a request of the same major version finds it, one of the next major not.
numbers="${version%%-*}"
major="${numbers%%.*}"
cat >"${work}/ask_version.cmake" <<'SCRIPT'
file(GLOB version_file "${ROOT}/lib/cmake/vozora*/vozoraConfigVersion.cmake")
include("${version_file}")
message("${PACKAGE_VERSION} ${PACKAGE_VERSION_COMPATIBLE}")
SCRIPT
for request in "${numbers}:TRUE" "${major}.0:TRUE" "$((major + 1)).0:FALSE"; do
  answer="$(cmake -DROOT="${root}" -DPACKAGE_FIND_VERSION="${request%:*}" -DPACKAGE_FIND_VERSION_MAJOR="${request%%.*}" \
                  -DCMAKE_SIZEOF_VOID_P=8 -P "${work}/ask_version.cmake" 2>&1)"
  echo "find_package(vozora ${request%:*}): package version and compatible: ${answer}"
  [[ "${answer}" == "${numbers} ${request#*:}" ]] || fail "find_package(vozora ${request%:*})" "expected ${numbers} ${request#*:}"
done
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"
for configuration in "${configurations[@]}"; do
  cmake --build "${work}/build" --config "${configuration}" >/dev/null
  program="${work}/build/${configuration}/consumer.exe"
  imports="$("${objdump}" -p "${program}" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]')"
  echo "${configuration}: consumer.exe imports $(paste -s -d ' ' <<<"${imports}")"
  grep -q -x -F "${runtime_dll}" <<<"${imports}" || fail "${configuration}" "no import of ${runtime_dll}"
  grep -q -x -F "${dll^^}" <<<"${imports}" || fail "${configuration}" "no import of ${dll}"
  if grep -E -x '(UCRTBASED|VCRUNTIME140D|MSVCR[0-9]*D|MSVCP[0-9]*D)\.DLL' <<<"${imports}"; then
    fail "${configuration}" "imports a debug C runtime (above)"
  fi
  if [[ "${runtime_dll}" == UCRTBASE.DLL ]]; then
    directives="$("${readobj}" --coff-directives "${work}/build/CMakeFiles/consumer.dir/${configuration}/consumer.cpp.obj" |
                  sed -n 's/^Directive(s): *//p')"
    echo "${configuration}: consumer.cpp.obj asks for ${directives}"
    [[ " ${directives} " == *" /DEFAULTLIB:msvcrt.lib "* ]] ||
      fail "${configuration}" "the object does not ask for the release runtime msvcrt.lib (/MD)"
  fi
  for file in "${dll}" "${debug_file}" Zavo32.dll vezuvo.dll Varedev.dll divo32.dll; do
    cmp -s "${root}/bin/${file}" "${program%/*}/${file}" || fail "${configuration}" "${file} of the zip is not beside the program"
  done
  answer="$(wine "${program}" | tr -d '\r')" || fail "${configuration}" "consumer.exe failed"
  echo "${configuration}: consumer answered: ${answer}"
  [[ "${answer}" == "${expected}" ]] || fail "${configuration}" "expected ${expected}"
done
if ((${#other[@]})); then
  "$(dirname "$0")/flavours_side_by_side.sh" "${work}" "${root}" "${toolchain}" "${dll}" "${version}" "${objdump}" \
    "${other[@]}" || status=1
fi
exit "${status}"
