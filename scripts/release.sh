#!/usr/bin/env bash
# Cuts release VERSION from the last commit, in one commit and its tag: the
# changes listed under Unreleased in CHANGELOG.md become the section VERSION
# of today's date (Unreleased stays, empty), the link definitions at the end
# of CHANGELOG.md compare Unreleased with VERSION and VERSION with the
# release before, CMakeLists.txt and include/vozora.h take the version, and
# the commit is tagged vVERSION. scripts/package.sh then builds it as that
# release. Refuses when the tree has uncommitted changes, when nothing is
# listed under Unreleased, or when VERSION is not the one that CHANGELOG.md's
# rule calls for: the next MAJOR for a change under "### Removed" or marked
# "**Breaking:**", else the next MINOR for one under "### Added", "### Changed"
# or "### Deprecated", else the next PATCH ("### Fixed", "### Security").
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
old="$(vozora_source_version <CMakeLists.txt)"

# Each entry under Unreleased as "PART<tab>HEADING<tab>ENTRY", PART the part
# of the version it raises; an entry under no heading or an unknown one is
# "?".
entries="$(vozora_unreleased_section <CHANGELOG.md | awk '
  /^### / { heading = substr($0, 5); next }
  /^- / {
    part = "?"
    if (heading == "Removed" || index($0, "- **Breaking:**") == 1) part = "major"
    else if (heading == "Added" || heading == "Changed" || heading == "Deprecated") part = "minor"
    else if (heading == "Fixed" || heading == "Security") part = "patch"
    text = substr($0, 3)
    if (length(text) > 60) text = substr(text, 1, 57) "..."
    printf "%s\t%s\t%s\n", part, heading, text
  }')"
if [[ -z "${entries}" ]]; then
  say "CHANGELOG.md lists nothing under Unreleased: a release names its changes"
  exit 1
fi
if unknown="$(grep -P '^\?\t' <<<"${entries}")"; then
  say "CHANGELOG.md lists changes under Unreleased that stand under no heading it knows" \
      "(Added, Changed, Deprecated, Removed, Fixed, Security):"
  cut -f 2- <<<"${unknown}" | sed 's/\t/: /; s/^/    /' >&2
  exit 1
fi
IFS=. read -r major minor patch <<<"${old}"
for part in major minor patch; do
  reason="$(awk -F '\t' -v part="${part}" '$1 == part { print; exit }' <<<"${entries}")"
  [[ -n "${reason}" ]] && break
done
case "${part}" in
  major) called="$((major + 1)).0.0" rule="a change under Removed or marked Breaking raises MAJOR" ;;
  minor) called="${major}.$((minor + 1)).0" rule="a change under Added, Changed or Deprecated raises MINOR" ;;
  patch) called="${major}.${minor}.$((patch + 1))" rule="a release that only mends raises PATCH" ;;
esac
if [[ "${new}" != "${called}" ]]; then
  IFS=$'\t' read -r _ heading entry <<<"${reason}"
  say "the release after ${old} is ${called}, not ${new}: ${rule}" \
      "(CHANGELOG.md, Unreleased, ${heading}: \"${entry}\")"
  exit 1
fi

# The link definitions take the repository's address from the one of Unreleased.
base="$(sed -n 's|^\[Unreleased\]: \(.*\)/compare/v[0-9.]*\.\.\.HEAD$|\1|p' CHANGELOG.md)"
if [[ -z "${base}" ]]; then
  say "CHANGELOG.md has no link definition \"[Unreleased]: <address>/compare/v${old}...HEAD\"" \
      "to take the repository's address from"
  exit 1
fi
awk -v heading="## [${new}] - $(date -u +%Y-%m-%d)" \
    -v unreleased="[Unreleased]: ${base}/compare/v${new}...HEAD" \
    -v release="[${new}]: ${base}/compare/v${old}...v${new}" '
  /^\[Unreleased\]: / { print unreleased; print release; next }
  { print }
  /^## \[Unreleased\]$/ { print ""; print heading }' CHANGELOG.md >CHANGELOG.md.new
mv CHANGELOG.md.new CHANGELOG.md
sed -i "s/^project(vozora VERSION ${old//./\\.} /project(vozora VERSION ${new} /" CMakeLists.txt
sed -i "s/^#define VOZORA_VERSION \"${old//./\\.}\"/#define VOZORA_VERSION \"${new}\"/" include/vozora.h
git commit -q -m "Release ${new}" CHANGELOG.md CMakeLists.txt include/vozora.h
git tag -a "v${new}" -m "vozora ${new}"
say "release ${new}: commit $(git rev-parse --short HEAD), tag v${new}; scripts/package.sh builds its zips"
