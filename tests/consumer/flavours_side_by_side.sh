#!/usr/bin/env bash
# The two flavours side by side, from their zips: the example program of the
# other flavour (built from OTHER_TREE's zips with their own toolchain file)
# does not start beside this flavour's DLLs, and this flavour's does not start
# beside the other's: the loader names the missing DLL. Then both zips are
# unpacked into one folder, and the example of each flavour, configured
# against that one folder, finds its own package, imports its own DLL and
# answers under Wine.
# Usage: flavours_side_by_side.sh WORK ROOT TOOLCHAIN_NAME DLL VERSION OBJDUMP
#                                 OTHER_TREE OTHER_PACKAGE_NAME OTHER_TOOLCHAIN_NAME OTHER_DLL
#   WORK  a folder of the caller's; ROOT  this flavour's unpacked zips
set -euo pipefail
work="$1/side-by-side" root="$2" toolchain="$3" dll="$4" version="$5" objdump="$6"
other_tree="$7" other_name="$8" other_toolchain="$9" other_dll="${10}"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "${work}"
mkdir -p "${work}"
if [[ ! -f "${other_tree}/CPackConfig.cmake" ]]; then
  echo "no build of the other flavour in ${other_tree}: configure and build it first" >&2
  exit 1
fi
if ! other_root="$("${here}/../package/unpack_zips.sh" "${other_tree}" "${work}/other" "${other_name}" 2>"${work}/unpack.log")"; then
  cat "${work}/unpack.log" >&2
  echo "${other_tree} does not make ${other_name}.zip: build it at this commit" >&2
  exit 1
fi
status=0
fail() { echo "$1" >&2; status=1; }
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"

# Builds the example of the unpacked folder PREFIX with its toolchain file
# TOOLCHAIN_NAME into BUILD and prints the program's path.
build_example() {
  local prefix="$1" toolchain_name="$2" build="$3"
  cmake -S "${prefix}/example" -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="${prefix}/cmake/${toolchain_name}" \
        -DCMAKE_PREFIX_PATH="${prefix}" -DSUITE_DLL_DIR="${prefix}/bin" >"${build}.log" 2>&1 &&
    cmake --build "${build}" >>"${build}.log" 2>&1 || { cat "${build}.log" >&2; return 1; }
  echo "${build}/consumer.exe"
}

# A program of the flavour of MISSING_DLL, copied alone into a folder with the
# DLLs of FOLDER, must not start, and the loader must name MISSING_DLL.
refused_beside() {
  local program="$1" folder="$2" missing="$3" beside="${work}/beside-${3%.dll}" run=0 said
  mkdir -p "${beside}"
  cp "${folder}"/*.dll "${beside}/"
  cp "${program}" "${beside}/"
  WINEDEBUG=-all,err+module wine "${beside}/consumer.exe" >"${beside}.log" 2>&1 </dev/null || run=$?
  said="$(tr -d '\r' <"${beside}.log" | LC_ALL=C grep -a -F "Library ${missing} " || true)"
  echo "a program that imports ${missing}, beside $(cd "${beside}" && ls -- *.dll | paste -s -d ' '):" \
       "exit status ${run}; the loader said:"
  sed 's/^/    /' <<<"${said}"
  # Wine's status for a DLL that cannot be found (STATUS_DLL_NOT_FOUND).
  ((run == 53)) || fail "it ended with status ${run}, not 53"
  [[ "${said}" == *"Library ${missing} (which is needed by"*"not found"* ]] ||
    fail "the loader did not name ${missing} as missing (${beside}.log)"
}

# PROGRAM must import DLL and answer as expected.
answers() {
  local program="$1" expected_dll="$2" imports answer
  imports="$("${objdump}" -p "${program}" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]')"
  grep -q -x -F "${expected_dll^^}" <<<"${imports}" || fail "${program} does not import ${expected_dll}"
  answer="$(wine "${program}" </dev/null | tr -d '\r')" || fail "${program} failed"
  echo "a program built against the folder of both zips, importing ${expected_dll}, answered: ${answer}"
  [[ "${answer}" == "${expected}" ]] || fail "expected ${expected}"
}

own_program="$(build_example "${root}" "${toolchain}" "${work}/own")"
other_program="$(build_example "${other_root}" "${other_toolchain}" "${work}/other-build")"
refused_beside "${other_program}" "${root}/bin" "${other_dll}"
refused_beside "${own_program}" "${other_root}/bin" "${dll}"

# Both zips, and both stand-ins' zips, unpacked into one folder.
both="${work}/both/vozora"
mkdir -p "${both}"
cp -R "${root}/." "${other_root}/." "${both}/"
own_program="$(build_example "${both}" "${toolchain}" "${work}/both-own")"
other_program="$(build_example "${both}" "${other_toolchain}" "${work}/both-other")"
answers "${own_program}" "${dll}"
answers "${other_program}" "${other_dll}"
exit "${status}"
