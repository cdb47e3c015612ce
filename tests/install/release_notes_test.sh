#!/usr/bin/env bash
# The newest release in the software centre's notes and in the package's
# changelog is the version being built: a new version needs notes in both.
# usage: release_notes_test.sh VERSION METAINFO CHANGELOG
set -euo pipefail
version=$1 metainfo=$2 changelog=$3
status=0

newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d '"' -f 2)
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest release in $metainfo is \"$newest\", the project is $version"
    status=1
fi
newest=$(head -n 1 "$changelog" | sed -n 's/^fringolab (\([^)]*\)).*/\1/p')
if [ "$newest" != "$version" ]; then
    echo "FAIL: the newest entry in $changelog is \"$newest\", the project is $version"
    status=1
fi
exit $status
