#!/usr/bin/env bash
# The example project of the library's zip, configured against this unpacked
# zip with a compiler the package cannot serve (CMAKE_ARGS choose it: the
# other flavour's toolchain, a native compiler), must stop at find_package
# with a message that holds each EXPECTED text (what is wrong, the fix);
# WORK_NAME is the test's own folder in the build tree.
# Usage: refused_compiler.sh BUILD_DIR PACKAGE_NAME WORK_NAME EXPECTED... -- CMAKE_ARG...
# An EXPECTED text may name <root>, the folder the zip unpacks into.
set -euo pipefail
build_dir="$1" name="$2" work="$1/$3"
shift 3
expected=()
while (($#)) && [[ "$1" != -- ]]; do
  expected+=("$1")
  shift
done
shift
root="$("$(dirname "$0")/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
if cmake -S "${root}/example" -B "${work}/build" -G Ninja -DCMAKE_PREFIX_PATH="${root}" "$@" \
         >"${work}/configure.log" 2>&1; then
  echo "the project configured against ${name}.zip with $*" >&2
  exit 1
fi
echo "configure stopped; it said:"
sed 's/^/    /' "${work}/configure.log" | grep -v -E '^ *-- ' || true
# CMake wraps the message; its line breaks and indents are not part of it.
said="$(tr '\n' ' ' <"${work}/configure.log" | tr -s ' ')"
for text in "${expected[@]}"; do
  text="$(tr -s ' ' <<<"${text//<root>/${root}}")"
  if [[ "${said}" != *"${text}"* ]]; then
    echo "the message does not say: ${text}" >&2
    exit 1
  fi
done
if ! grep -q 'find_package' "${work}/configure.log"; then
  echo "configure did not stop at find_package" >&2
  exit 1
fi
