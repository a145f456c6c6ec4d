#!/usr/bin/env bash
# Builds the release of both flavours (presets release and release-msvc: the
# library and the probe, no tests) and makes the two zips of each, the
# library and the stand-in suite DLLs, with SHA256SUMS beside them in
# build/package. The zips' time stamps are those of the last commit.
# Usage: scripts/package.sh [--check-reproducible]
#   --check-reproducible  builds the last commit twice, in two folders of
#                         different path lengths, and compares every file of
#                         the zips of both; exit status 1 when any differs
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

usage() { echo "usage: $0 [--check-reproducible]" >&2; exit 2; }
check=0
case "${1:-}" in
  "") ;;
  --check-reproducible) check=1 ;;
  *) usage ;;
esac

vozora_ensure_packages
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH

# The zips of both flavours of the checkout in the current folder, into OUT.
make_zips() {
  local out="$1" preset tree
  mkdir -p "${out}"
  for preset in release release-msvc; do
    vozora_build "${preset}" >/dev/null
    tree="build/release-windows${preset#release}"
    rm -rf "${tree}/package"
    (cd "${tree}" && cpack -G ZIP --config CPackConfig.cmake >/dev/null)
    cp "${tree}"/package/*.zip "${out}/"
  done
}

# Every file of every zip in a folder, as "sha256  zip/entry" lines.
zip_entry_sums() {
  local zips="$1" scratch="$2" zip
  for zip in "${zips}"/*.zip; do
    rm -rf "${scratch}" && mkdir -p "${scratch}"
    (cd "${scratch}" && cmake -E tar xf "${zip}")
    (cd "${scratch}" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum) |
      sed "s|  |  ${zip##*/}/|"
  done
  rm -rf "${scratch}"
}

if ((check == 0)); then
  rm -rf build/package
  make_zips build/package
  (cd build/package && sha256sum -- *.zip >SHA256SUMS)
  cat build/package/SHA256SUMS
  exit 0
fi

# Two exports of the last commit whose paths differ in length; each is built
# and packed as a release would be.
base="${VOZORA_ROOT}/build/reproducible"
folders=("${base}/a/vozora" "${base}/a-folder-with-a-longer-name/vozora")
rm -rf "${base}"
for folder in "${folders[@]}"; do
  say "building the last commit in ${folder}"
  mkdir -p "${folder}"
  git archive HEAD | tar -x -C "${folder}"
  (cd "${folder}" && make_zips "${folder}/zips")
  zip_entry_sums "${folder}/zips" "${folder}/entries" >"${folder}/entries.sha256"
  (cd "${folder}/zips" && sha256sum -- *.zip) >"${folder}/zips.sha256"
done
say "sha256 of every file in the zips (${folders[0]})"
cat "${folders[0]}/entries.sha256" "${folders[0]}/zips.sha256"
status=0
for list in entries.sha256 zips.sha256; do
  if ! diff "${folders[0]}/${list}" "${folders[1]}/${list}"; then
    status=1
  fi
done
if ((status == 0)); then
  say "both builds gave the same zips, file for file"
else
  say "the builds differ (above: < first folder, > second)"
fi
exit "${status}"
