#!/usr/bin/env bash
# The desktop entry and the metadata speak every shipped language: each has
# its own name, comment and keywords in the menu, and its own summary and
# description in the software centre.
#   desktop_languages_test.sh LINGUAS DESKTOP_ENTRY METAINFO
set -euo pipefail
linguas=$1 desktop=$2 metainfo=$3
failed=0
while read -r code; do
  case "$code" in '' | '#'*) continue ;; esac
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$code\]=." "$desktop" || { echo "$desktop: no $key[$code]"; failed=1; }
  done
  for element in summary p li caption; do
    grep -q "<$element xml:lang=\"$code\">" "$metainfo" || { echo "$metainfo: no <$element> in $code"; failed=1; }
  done
done < "$linguas"
exit "$failed"
