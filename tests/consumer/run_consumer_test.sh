#!/usr/bin/env bash
# Installs the library into a fresh prefix and the stand-in suite DLLs beside
# it, builds the consumer project against it with find_package, runs it under
# Wine beside the installed DLLs and checks its answer.
# Usage: run_consumer_test.sh BUILD_DIR SOURCE_DIR TOOLCHAIN VERSION
set -euo pipefail
build_dir="$1" source_dir="$2" toolchain="$3" version="$4"
work="${build_dir}/consumer-test"
rm -rf "${work}"
cmake --install "${build_dir}" --prefix "${work}/prefix" --component library >/dev/null
cmake --install "${build_dir}" --prefix "${work}/prefix" --component suite >/dev/null
cmake -S "${source_dir}" -B "${work}/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="${toolchain}" \
      -DCMAKE_PREFIX_PATH="${work}/prefix" >/dev/null
cmake --build "${work}/build" >/dev/null
cp "${work}/build/consumer.exe" "${work}/prefix/bin/"
answer="$(wine "${work}/prefix/bin/consumer.exe" | tr -d '\r')"
echo "consumer answered: ${answer}"
expected="version=${version} text=[installed] tokens=4 converted=1 value=25"
if [[ "${answer}" != "${expected}" ]]; then
  echo "expected:          ${expected}" >&2
  exit 1
fi
