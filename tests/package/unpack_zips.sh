#!/usr/bin/env bash
# Makes the two zips of a build tree in a folder of the caller's own (so
# tests that do this side by side never share cpack's staging) and unpacks
# both, as a user would, into WORK/unpacked; prints the folder they unpack into.
# Usage: unpack_zips.sh BUILD_DIR WORK PACKAGE_NAME
set -euo pipefail
build_dir="$1" work="$2" name="$3"
rm -rf "${work}"
mkdir -p "${work}/unpacked"
(cd "${build_dir}" && cpack -G ZIP --config CPackConfig.cmake -B "${work}/zips" >/dev/null)
for zip in "${name}.zip" "${name}-suite-stand-ins.zip"; do
  (cd "${work}/unpacked" && cmake -E tar xf "${work}/zips/${zip}")
done
echo "${work}/unpacked/${name}"
