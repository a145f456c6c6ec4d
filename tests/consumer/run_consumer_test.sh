#!/usr/bin/env bash
# Unpacks the zips as a user would, builds the example program that the
# library's zip carries against the unpacked folder, with its own rule
# putting vozora.dll and the suite's DLLs beside it, runs it under Wine and
# checks its answer.
# A toolchain that brings no runtime of its own (the Microsoft-ABI one) takes
# the runtime support library that the build made.
# Usage: run_consumer_test.sh BUILD_DIR PACKAGE_NAME TOOLCHAIN VERSION [RUNTIME_LIBRARY]
set -euo pipefail
build_dir="$1" name="$2" toolchain="$3" version="$4" runtime="${5:-}"
work="${build_dir}/consumer-test"
root="$("$(dirname "$0")/../package/unpack_zips.sh" "${build_dir}" "${work}" "${name}")"
cmake -S "${root}/example" -B "${work}/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="${toolchain}" \
      -DCMAKE_PREFIX_PATH="${root}" -DSUITE_DLL_DIR="${root}/bin" \
      ${runtime:+-DVOZORA_MSVC_RUNTIME="${runtime}"} >/dev/null
cmake --build "${work}/build" >/dev/null
answer="$(wine "${work}/build/consumer.exe" | tr -d '\r')"
echo "consumer answered: ${answer}"
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"
if [[ "${answer}" != "${expected}" ]]; then
  echo "expected:          ${expected}" >&2
  exit 1
fi
