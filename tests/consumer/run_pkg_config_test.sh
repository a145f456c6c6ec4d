#!/usr/bin/env bash
# The MinGW zip's pkg-config file, wherever the zip is unpacked: it names the
# build's version, and its flags alone build the example program, which runs
# under Wine with the DLL and the suite's DLLs beside it.
# Usage: run_pkg_config_test.sh BUILD_DIR PACKAGE_NAME VERSION CXX DLL
set -euo pipefail
build_dir="$1" name="$2" version="$3" cxx="$4" dll="$5"
work="${build_dir}/pkg-config-test"
root="$("$(dirname "$0")/../package/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
# Only the zip's file: nothing that the machine's own pkg-config path holds.
export PKG_CONFIG_LIBDIR="${root}/lib/pkgconfig" PKG_CONFIG_PATH=
found="$(pkg-config --modversion vozora)"
if [[ "${found}" != "${version}" ]]; then
  echo "pkg-config says version ${found}, the build is ${version}" >&2
  exit 1
fi
# pkg-config escapes blanks and bytes beyond ASCII in the paths it prints with
# a backslash, as a shell reads them.
printed="$(pkg-config --cflags --libs vozora)"
echo "pkg-config --cflags --libs vozora: ${printed}"
flags=()
eval "flags=(${printed})"
mkdir -p "${work}/program"
"${cxx}" "${root}/example/consumer.cpp" "${flags[@]}" -static -o "${work}/program/consumer.exe"
cp "${root}/bin/${dll}" "${root}"/bin/{Zavo32,vezuvo,Varedev,divo32}.dll "${work}/program/"
answer="$(wine "${work}/program/consumer.exe" | tr -d '\r')"
echo "consumer answered: ${answer}"
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"
if [[ "${answer}" != "${expected}" ]]; then
  echo "expected:          ${expected}" >&2
  exit 1
fi
