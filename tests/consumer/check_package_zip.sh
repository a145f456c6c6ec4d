#!/usr/bin/env bash
# The zips that cpack makes: the library's holds everything a caller installs,
# the DLL's debug information included, and no stand-in suite DLL (it would
# overwrite the suite's own); the stand-ins' holds the four of them. Both
# unpack into one folder. The library's holds the user's README and the
# reference pages. Its import library is vozora-mingw.dll.a
# for the MinGW flavour and vozora.lib for the Microsoft-ABI one, whose
# stand-ins are MinGW-built DLLs that its callers only run, without import
# libraries. No file of the library's zip bears the other flavour's name, so
# both flavours' zips unpack into one folder side by side.
# Usage: check_package_zip.sh BUILD_DIR PACKAGE_NAME FLAVOUR DLL_NAME DEBUG_FILE CMAKE_DIR
set -euo pipefail
build_dir="$1" name="$2" flavour="$3" dll="$4" debug_file="bin/$5" cmake_dir="$6"
rm -rf "${build_dir}/package"
(cd "${build_dir}" && cpack -G ZIP --config CPackConfig.cmake >/dev/null)
status=0
listing() { (cd "${build_dir}/package" && cmake -E tar tf "$1"); }
expect() {
  local zip="$1" present="$2" file
  shift 2
  local files
  files="$(listing "${zip}")"
  for file in "$@"; do
    if grep -q -i -x "${name}/${file}" <<<"${files}"; then
      [[ "${present}" == yes ]] && continue
      echo "${zip} must not hold ${file}" >&2
    else
      [[ "${present}" == no ]] && continue
      echo "missing from ${zip}: ${file}" >&2
    fi
    status=1
  done
}
stand_ins=(bin/Zavo32.dll bin/vezuvo.dll bin/Varedev.dll bin/divo32.dll)
# What a caller cross-building on Debian needs besides Debian's packages: the
# toolchain file, and for the Microsoft ABI the start-up code and thin C++
# headers that a Microsoft toolchain would bring; for MinGW a pkg-config file.
if [[ "${flavour}" == msvc ]]; then
  import_library=lib/vozora.lib
  cross_files=(cmake/clang-msvc-x86_64.cmake lib/vozora_msvc_runtime.lib runtime/msvc/include/cstdio)
  other_files=(bin/vozora-mingw.dll bin/vozora-mingw.dll.debug lib/vozora-mingw.dll.a lib/cmake/vozora-mingw/vozoraConfig.cmake)
else
  import_library=lib/vozora-mingw.dll.a
  cross_files=(cmake/mingw-w64-x86_64.cmake lib/pkgconfig/vozora.pc)
  other_files=(bin/vozora.dll bin/vozora.pdb lib/vozora.lib lib/cmake/vozora/vozoraConfig.cmake)
  stand_ins+=(lib/Zavo32.dll.a lib/vezuvo.dll.a lib/Varedev.dll.a lib/divo32.dll.a)
fi
expect "${name}.zip" yes "${cross_files[@]}"
expect "${name}.zip" yes "bin/${dll}.dll" "${debug_file}" bin/vozora-probe.exe "${import_library}" include/vozora.h \
       "${cmake_dir}/vozoraConfig.cmake" "${cmake_dir}/vozoraConfigVersion.cmake" \
       "${cmake_dir}/vozoraTargets.cmake" README.md CHANGELOG.md THIRD-PARTY-NOTICES \
       example/CMakeLists.txt example/consumer.cpp README.txt doc/reference/index.html \
       doc/reference/classCekAppFiles.html doc/reference/classCekPoint.html doc/reference/vozora_8h.html
expect "${name}.zip" no "${stand_ins[@]}" "${other_files[@]}"
expect "${name}-suite-stand-ins.zip" yes "${stand_ins[@]}" CHANGELOG.md THIRD-PARTY-NOTICES
expect "${name}-suite-stand-ins.zip" no "bin/${dll}.dll" "${import_library}"
# Nothing but the DLL, its import library and the package may name a stand-in.
if listing "${name}.zip" | grep -i -E 'zavo32|vezuvo|varedev|divo32'; then
  echo "${name}.zip holds files of the stand-ins (above)" >&2
  status=1
fi
exit "${status}"
