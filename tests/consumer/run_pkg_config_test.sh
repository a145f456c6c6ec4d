#!/usr/bin/env bash
# The MinGW zip's pkg-config file, as the README's "Using a zip" shows it: it
# names the build's version, and from a folder beside the unpacked one, which
# it names by a relative path, its flags alone build the example program,
# which runs under Wine with the DLL and the suite's DLLs beside it. The
# command is the README's, word for word: pkg-config puts a backslash before
# a blank and before each byte of a letter beyond ASCII in a path, which
# $(...) keeps, so the absolute path of a folder such as this build's (CI
# runs it at a path with both) would not do.
# Usage: run_pkg_config_test.sh BUILD_DIR PACKAGE_NAME VERSION CXX DLL
set -euo pipefail
build_dir="$1" name="$2" version="$3" cxx="$4" dll="$5"
work="${build_dir}/pkg-config-test"
root="$("$(dirname "$0")/../package/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
# Only the zip's file: nothing that the machine's own pkg-config path holds.
export PKG_CONFIG_LIBDIR="${work}/no-such-folder"
program="${root%/*}/program"
mkdir -p "${program}"
cp "${root}/example/consumer.cpp" "${program}/"
cd "${program}"
found="$(PKG_CONFIG_PATH="../${name}/lib/pkgconfig" pkg-config --modversion vozora)"
if [[ "${found}" != "${version}" ]]; then
  echo "pkg-config says version ${found}, the build is ${version}" >&2
  exit 1
fi
echo "in ${program}: pkg-config --cflags --libs vozora:" \
     "$(PKG_CONFIG_PATH="../${name}/lib/pkgconfig" pkg-config --cflags --libs vozora)"
# shellcheck disable=SC2046 # the flags are words, as the README has them
"${cxx}" consumer.cpp $(PKG_CONFIG_PATH="../${name}/lib/pkgconfig" pkg-config --cflags --libs vozora) -static -o consumer.exe
cp "${root}/bin/${dll}" "${root}"/bin/{Zavo32,vezuvo,Varedev,divo32}.dll .
answer="$(wine consumer.exe | tr -d '\r')"
echo "consumer answered: ${answer}"
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"
if [[ "${answer}" != "${expected}" ]]; then
  echo "expected:          ${expected}" >&2
  exit 1
fi
