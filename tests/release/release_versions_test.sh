#!/usr/bin/env bash
# The versions that builds name and the releases that scripts/release.sh
# cuts, in a scratch repository of their own with the project's
# cmake/VozoraVersion.cmake, scripts/release.sh and include/vozora.h: builds
# at successive commits carry ordered FILEVERSION numbers; a release's commit
# builds as the release, and as a development build once a tracked file
# changes (the tree configures itself again); release.sh takes only the
# number that CHANGELOG.md's rule calls for, and writes the link definitions.
# Usage: release_versions_test.sh SOURCE_DIR WORK
set -euo pipefail
source_dir="$1" work="$2"
repo="${work}/repository"
rm -rf "${work}"
mkdir -p "${repo}/cmake" "${repo}/include" "${repo}/scripts/lib"
cp "${source_dir}/cmake/VozoraVersion.cmake" "${source_dir}/cmake/source_commit.txt" "${repo}/cmake/"
cp "${source_dir}/scripts/release.sh" "${repo}/scripts/"
cp "${source_dir}/scripts/lib/common.sh" "${repo}/scripts/lib/"
sed 's/^#define VOZORA_VERSION ".*"/#define VOZORA_VERSION "1.0.0"/' "${source_dir}/include/vozora.h" >"${repo}/include/vozora.h"
cat >"${repo}/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(vozora VERSION 1.0.0 LANGUAGES NONE)
include(cmake/VozoraVersion.cmake)
file(WRITE ${PROJECT_BINARY_DIR}/version.txt "${VOZORA_BUILD_VERSION} ${VOZORA_NUMERIC_VERSION}.${VOZORA_BUILD_NUMBER}\n")
CMAKE
address="https://example.org/vozora"
cat >"${repo}/CHANGELOG.md" <<CHANGELOG
# Changelog

## [Unreleased]

## [1.0.0] - 2026-12-24

### Added

- The library.

[Unreleased]: ${address}/compare/v1.0.0...HEAD
[1.0.0]: ${address}/releases/tag/v1.0.0
CHANGELOG
cd "${repo}"
git init -q
git config user.name "Release test"
git config user.email "release-test@example.org"
git add -A
git commit -q -m "1.0.0"
git tag -a v1.0.0 -m "vozora 1.0.0"

status=0
fail() { echo "$1" >&2; status=1; }
# Configures the scratch project in build/NAME and prints "VERSION NUMBERS".
version_of() {
  cmake -S . -B "build/$1" -G Ninja >"build-$1.log" 2>&1 || { cat "build-$1.log" >&2; return 1; }
  cat "build/$1/version.txt"
}
# Succeeds when FILEVERSION numbers A (four, with dots) are below B.
ordered() {
  local a b i
  IFS=. read -r -a a <<<"$1"
  IFS=. read -r -a b <<<"$2"
  for i in 0 1 2 3; do
    ((a[i] == b[i])) || return $((a[i] < b[i] ? 0 : 1))
  done
  return 1
}
# Adds an entry under HEADING of Unreleased and commits it.
add_entry() {
  awk -v heading="$1" -v entry="$2" '{ print } /^## \[Unreleased\]$/ { print ""; print "### " heading; print ""; print "- " entry }' \
    CHANGELOG.md >CHANGELOG.md.new
  mv CHANGELOG.md.new CHANGELOG.md
  git commit -q -a -m "$2"
}
# release.sh VERSION must refuse, saying TEXT.
refused() {
  local said
  if said="$(scripts/release.sh "$1" 2>&1)"; then
    fail "release.sh $1 was accepted over: $(sed -n '/^## \[Unreleased\]/,/^## \[1/p' CHANGELOG.md | grep '^[-#]' | paste -s -d ' ')"
    return
  fi
  echo "release.sh $1 refused: ${said#==> }"
  [[ "${said}" == *"$2"* ]] || fail "release.sh $1: the refusal does not say: $2"
}

read -r release release_numbers <<<"$(version_of release)"
echo "at the commit tagged v1.0.0: ${release} (FILEVERSION ${release_numbers})"
[[ "${release}" == 1.0.0 ]] || fail "the release's commit builds as ${release}, not 1.0.0"

# A tracked file changed at the release's commit: the configured tree
# configures itself again, as a development build.
echo "// changed" >>include/vozora.h
cmake --build build/release >"build-release-again.log" 2>&1 || { cat "build-release-again.log" >&2; exit 1; }
read -r dirty dirty_numbers <build/release/version.txt
echo "the same tree after a change to include/vozora.h: ${dirty} (FILEVERSION ${dirty_numbers})"
[[ "${dirty}" == "1.0.1-dev+$(git rev-parse --short=7 HEAD)" ]] ||
  fail "a tree with uncommitted changes at the release's commit builds as ${dirty}"
git checkout -q include/vozora.h

add_entry Added "A member."
read -r first first_numbers <<<"$(version_of first)"
git commit -q --allow-empty -m "Another commit"
read -r second second_numbers <<<"$(version_of second)"
echo "two successive commits: ${first} (FILEVERSION ${first_numbers}), ${second} (FILEVERSION ${second_numbers})"
ordered "${release_numbers}" "${first_numbers}" || fail "FILEVERSION ${first_numbers} is not above the release's ${release_numbers}"
ordered "${first_numbers}" "${second_numbers}" || fail "FILEVERSION ${second_numbers} is not above ${first_numbers}"

refused 1.0.1 "the release after 1.0.0 is 1.1.0, not 1.0.1: a change under Added, Changed or Deprecated raises MINOR"
refused 2.0.0 "the release after 1.0.0 is 1.1.0, not 2.0.0"
scripts/release.sh 1.1.0 2>&1 | sed 's/^/    /'
[[ "$(git tag --points-at HEAD)" == v1.1.0 ]] || fail "release.sh 1.1.0 did not tag its commit v1.1.0"
definitions="$(grep '^\[' CHANGELOG.md)"
expected="[Unreleased]: ${address}/compare/v1.1.0...HEAD
[1.1.0]: ${address}/compare/v1.0.0...v1.1.0
[1.0.0]: ${address}/releases/tag/v1.0.0"
[[ "${definitions}" == "${expected}" ]] || fail "the link definitions after release 1.1.0 are:
${definitions}
expected:
${expected}"
grep -q -x "## \[1.1.0\] - $(date -u +%Y-%m-%d)" CHANGELOG.md || fail "CHANGELOG.md has no section 1.1.0 of today"
read -r cut cut_numbers <<<"$(version_of cut)"
echo "the commit that release.sh made: ${cut} (FILEVERSION ${cut_numbers})"
[[ "${cut}" == 1.1.0 ]] || fail "the release's commit builds as ${cut}, not 1.1.0"
ordered "${second_numbers}" "${cut_numbers}" || fail "FILEVERSION ${cut_numbers} is not above ${second_numbers}"

add_entry Fixed "A mend."
refused 1.2.0 "the release after 1.1.0 is 1.1.1, not 1.2.0: a release that only mends raises PATCH"
add_entry Changed "**Breaking:** a member takes another argument."
refused 1.2.0 "the release after 1.1.0 is 2.0.0, not 1.2.0: a change under Removed or marked Breaking raises MAJOR"
add_entry Improved "Faster."
refused 2.0.0 "stand under no heading it knows"
exit "${status}"
