#!/usr/bin/env bash
# Makes the reference pages afresh in OUTPUT_DIR from vozora.h and
# reference.md, copied first to a folder of plain ASCII: doxygen 1.9.4 does
# not strip a path with a letter beyond ASCII, and would put the checkout's
# folders into the pages.
# A member without a comment fails it, named by file and line.
# Usage: make_reference.sh DOXYGEN DOXYFILE SOURCE_DIR OUTPUT_DIR
set -euo pipefail
doxygen="$1" doxyfile="$2" source_dir="$3" output_dir="$4"
inputs="$(mktemp -d /tmp/vozora-reference.XXXXXX)"
trap 'rm -rf "${inputs}"' EXIT
mkdir -p "${inputs}/include" "${inputs}/docs/zip"
cp "${source_dir}/include/vozora.h" "${inputs}/include/"
cp "${source_dir}/docs/zip/reference.md" "${inputs}/docs/zip/"
rm -rf "${output_dir}"
status=0
VOZORA_REFERENCE_INPUTS="${inputs}" VOZORA_REFERENCE_OUTPUT="${output_dir}" "${doxygen}" "${doxyfile}" \
  2>"${inputs}/messages" || status=$?
# The messages name the files of the checkout, not their copies.
sed "s|${inputs}|${source_dir}|g" "${inputs}/messages" >&2
exit "${status}"
