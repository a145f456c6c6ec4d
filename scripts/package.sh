#!/usr/bin/env bash
# Builds the release of the last commit, both flavours (presets release and
# release-msvc: the library and the probe, no tests), and makes the two zips
# of each, the library and the stand-in suite DLLs, with SHA256SUMS beside
# them in build/package. The zips' time stamps are the last commit's.
#
# A release is the commit tagged v<version>, the version that CMakeLists.txt
# and include/vozora.h carry and that CHANGELOG.md has a section for, with
# nothing left under Unreleased (scripts/release.sh makes that commit and
# tag); this script refuses such a tag when they disagree. Any other commit
# is built as a development version (cmake/VozoraVersion.cmake), which its
# zips' names carry.
#
# The release is built from an export of the commit in one fixed folder,
# ${release_root}: the Microsoft-ABI compiler writes each compile's
# command line, with its absolute paths, into the debug information, so that
# flavour's vozora.pdb, vozora.dll and vozora_msvc_runtime.lib come out the
# same only when built at the same path. The MinGW flavour comes out the same at any path.
#
# Usage: scripts/package.sh [--check-reproducible]
#   --check-reproducible  also builds the commit in a second folder, whose
#                         path is longer, and compares every file of the
#                         MinGW zips of both, then builds it again in the
#                         fixed folder and compares every file of all zips;
#                         exit status 1 when any differs
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

release_root=/tmp/vozora-release
usage() { echo "usage: $0 [--check-reproducible]" >&2; exit 2; }
check=0
case "${1:-}" in
  "") ;;
  --check-reproducible) check=1 ;;
  *) usage ;;
esac

vozora_ensure_packages
version="$(git show HEAD:CMakeLists.txt | sed -n 's/^project(vozora VERSION \([0-9.]*\) .*/\1/p')"
tags="$(git tag --points-at HEAD --list 'v*' | paste -s -d ' ')"
if [[ -z "${tags}" ]]; then
  say "$(git rev-parse --short HEAD) has no tag v${version}: it is built as a development version after ${version}"
elif [[ "${tags}" != "v${version}" ]]; then
  say "$(git rev-parse --short HEAD) is tagged ${tags}, but its CMakeLists.txt says version ${version}"
  exit 1
elif git show HEAD:CHANGELOG.md | vozora_unreleased_changes; then
  say "release ${version}: CHANGELOG.md still lists changes under Unreleased; they belong to the section ${version}"
  exit 1
else
  say "release ${version}, tag v${version}"
fi
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
  say "uncommitted changes are not part of the release; it is built from $(git rev-parse --short HEAD)"
fi

# Exports the last commit into FOLDER, builds both flavours' releases there
# and lists every file of the zips, one "sha256  zip/entry" line each, in
# FOLDER/entries.sha256; the zips stay in FOLDER/zips.
build_release() {
  local folder="$1" preset tree zip
  rm -rf "${folder}"
  mkdir -p "${folder}/zips"
  git archive HEAD | tar -x -C "${folder}"
  say "building the release of $(git rev-parse --short HEAD) in ${folder}"
  for preset in release release-msvc; do
    tree="build/release-windows${preset#release}"
    (cd "${folder}" && vozora_build "${preset}" >/dev/null &&
      cd "${tree}" && cpack -G ZIP --config CPackConfig.cmake -B "${folder}/zips" >/dev/null)
  done
  rm -rf "${folder}/zips/_CPack_Packages"
  for zip in "${folder}"/zips/*.zip; do
    mkdir -p "${folder}/entries"
    (cd "${folder}/entries" && cmake -E tar xf "${zip}" &&
      find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum | sed "s|  |  ${zip##*/}/|")
    rm -rf "${folder}/entries"
  done >"${folder}/entries.sha256"
  (cd "${folder}/zips" && sha256sum -- *.zip) >>"${folder}/entries.sha256"
}

# The lines of two lists that differ, for the zips whose names match PATTERN.
differences() {
  diff <(grep -E "$3" "$1") <(grep -E "$3" "$2")
}

# One release build at a time in the fixed folder, whichever checkout asks.
exec 9>"${release_root}.lock"
flock 9

build_release "${release_root}"
if ((check == 0)); then
  rm -rf build/package
  mkdir -p build/package
  cp "${release_root}"/zips/*.zip build/package/
  (cd build/package && sha256sum -- *.zip >SHA256SUMS)
  cat build/package/SHA256SUMS
  exit 0
fi

first="${VOZORA_ROOT}/build/reproducible/first.sha256"
mkdir -p "${first%/*}"
cp "${release_root}/entries.sha256" "${first}"
say "sha256 of every file in the zips"
cat "${first}"
status=0
other="${VOZORA_ROOT}/build/reproducible/a-folder-whose-path-is-longer/vozora"
build_release "${other}"
say "MinGW zips built at ${release_root} and at ${other}: differences"
differences "${first}" "${other}/entries.sha256" 'mingw' || status=1
say "Microsoft-ABI zips built at the two paths: differences (expected in vozora.pdb, vozora.dll and vozora_msvc_runtime.lib)"
differences "${first}" "${other}/entries.sha256" 'msvc' || true
build_release "${release_root}"
say "all zips built twice at ${release_root}: differences"
differences "${first}" "${release_root}/entries.sha256" '.' || status=1
if ((status == 0)); then
  say "the builds gave the same zips, file for file"
else
  say "the builds differ (< first build, > later one)"
fi
exit "${status}"
