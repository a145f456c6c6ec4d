#!/usr/bin/env bash
# The example project of the library's zip, configured with the toolchain of
# the other flavour against this unpacked zip, must stop at find_package with
# a message that names the other flavour's zip.
# Usage: wrong_flavour.sh BUILD_DIR PACKAGE_NAME OTHER_TOOLCHAIN
set -euo pipefail
build_dir="$1" name="$2" other_toolchain="$3"
case "${name}" in
  *-msvc) right_zip="${name%-msvc}-mingw.zip" ;;
  *-mingw) right_zip="${name%-mingw}-msvc.zip" ;;
  *) echo "no flavour in the package name ${name}" >&2; exit 2 ;;
esac
work="${build_dir}/wrong-flavour-test"
root="$("$(dirname "$0")/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
if cmake -S "${root}/example" -B "${work}/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="${other_toolchain}" \
         -DCMAKE_PREFIX_PATH="${root}" >"${work}/configure.log" 2>&1; then
  echo "a project of the other flavour configured against ${name}.zip" >&2
  exit 1
fi
echo "configure stopped; it said:"
sed 's/^/    /' "${work}/configure.log" | grep -v -E '^ *-- ' || true
if ! tr -d '\n' <"${work}/configure.log" | tr -s ' ' | grep -q -F "Take ${right_zip} instead"; then
  echo "the message does not name ${right_zip}" >&2
  exit 1
fi
if ! grep -q 'find_package' "${work}/configure.log"; then
  echo "configure did not stop at find_package" >&2
  exit 1
fi
