#!/usr/bin/env bash
# The zip that cpack makes holds everything a user installs.
# Usage: check_package_zip.sh BUILD_DIR VERSION
set -euo pipefail
build_dir="$1" version="$2"
(cd "${build_dir}" && cpack -G ZIP --config CPackConfig.cmake >/dev/null)
zip="${build_dir}/package/vozora-${version}-win64.zip"
listing="$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "${zip}")"
missing=0
for file in bin/vozora.dll bin/Zavo32.dll bin/vezuvo.dll bin/Varedev.dll bin/divo32.dll bin/vozora-probe.exe \
            lib/vozora.dll.a lib/Zavo32.dll.a lib/vezuvo.dll.a lib/Varedev.dll.a lib/divo32.dll.a \
            include/vozora.h lib/cmake/vozora/vozoraConfig.cmake lib/cmake/vozora/vozoraConfigVersion.cmake \
            lib/cmake/vozora/vozoraTargets.cmake README.md; do
  if ! grep -q -x "vozora-${version}-win64/${file}" <<<"${listing}"; then
    echo "missing from ${zip}: ${file}" >&2
    missing=1
  fi
done
exit "${missing}"
