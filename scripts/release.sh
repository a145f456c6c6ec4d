#!/usr/bin/env bash
# Cuts release VERSION from the last commit, in one commit and its tag: the
# changes listed under Unreleased in CHANGELOG.md become the section VERSION
# of today's date (Unreleased stays, empty), CMakeLists.txt and
# include/vozora.h take the version, and the commit is tagged vVERSION.
# scripts/package.sh then builds it as that release. Refuses when the tree
# has uncommitted changes, when nothing is listed under Unreleased, or when
# VERSION is not above the current one.
# Usage: scripts/release.sh MAJOR.MINOR.PATCH
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cd "${VOZORA_ROOT}"

new="${1:-}"
if [[ ! "${new}" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
  echo "usage: $0 MAJOR.MINOR.PATCH" >&2
  exit 2
fi
if [[ -n "$(git status --porcelain --untracked-files=no)" ]]; then
  say "uncommitted changes: commit them, or put them aside, first"
  exit 1
fi
old="$(sed -n 's/^project(vozora VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"
if [[ "${old}" == "${new}" || "$(printf '%s\n' "${old}" "${new}" | sort -V | tail -n 1)" != "${new}" ]]; then
  say "${new} is not above the current version ${old}"
  exit 1
fi
if ! vozora_unreleased_changes <CHANGELOG.md; then
  say "CHANGELOG.md lists nothing under Unreleased: a release names its changes"
  exit 1
fi

awk -v heading="## [${new}] - $(date -u +%Y-%m-%d)" '{ print } /^## \[Unreleased\]$/ { print ""; print heading }' \
  CHANGELOG.md >CHANGELOG.md.new
mv CHANGELOG.md.new CHANGELOG.md
sed -i "s/^project(vozora VERSION ${old//./\\.} /project(vozora VERSION ${new} /" CMakeLists.txt
sed -i "s/^#define VOZORA_VERSION \"${old//./\\.}\"/#define VOZORA_VERSION \"${new}\"/" include/vozora.h
git commit -q -m "Release ${new}" CHANGELOG.md CMakeLists.txt include/vozora.h
git tag -a "v${new}" -m "vozora ${new}"
say "release ${new}: commit $(git rev-parse --short HEAD), tag v${new}; scripts/package.sh builds its zips"
