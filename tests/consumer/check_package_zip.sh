#!/usr/bin/env bash
# The zip that cpack makes holds everything a user installs: the MinGW
# flavour's with GNU import libraries, the Microsoft-ABI flavour's with
# vozora.lib (its stand-ins are MinGW-built DLLs, which callers only run).
# Usage: check_package_zip.sh BUILD_DIR VERSION FLAVOUR
set -euo pipefail
build_dir="$1" version="$2" flavour="$3"
(cd "${build_dir}" && cpack -G ZIP --config CPackConfig.cmake >/dev/null)
name="vozora-${version}-win64-${flavour}"
listing="$(cd "${build_dir}/package" && cmake -E tar tf "${name}.zip")"
files=(bin/vozora.dll bin/Zavo32.dll bin/vezuvo.dll bin/Varedev.dll bin/divo32.dll bin/vozora-probe.exe
       include/vozora.h lib/cmake/vozora/vozoraConfig.cmake lib/cmake/vozora/vozoraConfigVersion.cmake
       lib/cmake/vozora/vozoraTargets.cmake README.md)
if [[ "${flavour}" == msvc ]]; then
  files+=(lib/vozora.lib)
else
  files+=(lib/vozora.dll.a lib/Zavo32.dll.a lib/vezuvo.dll.a lib/Varedev.dll.a lib/divo32.dll.a)
fi
missing=0
for file in "${files[@]}"; do
  if ! grep -q -x "${name}/${file}" <<<"${listing}"; then
    echo "missing from ${name}.zip: ${file}" >&2
    missing=1
  fi
done
exit "${missing}"
