#!/usr/bin/env bash
# The README's option table says what --help says: every option --help lists has a row, every row
# names an option of this program (or one only a build with the QA tools has, when this one lacks
# them), and each value --help names in parentheses, such as "(shop)", is in that option's row.
# --version prints the version and the build. Arguments: the program and the README.
set -uo pipefail
program="$1"
readme="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

version="$("$program" --version 2>&1)"
rc=$?
[ "$rc" = 0 ] || fail "--version exited $rc"
grep -qE '^Grillmoor [0-9]+\.[0-9]+\.[0-9]+ \((Debug|Release|RelWithDebInfo|MinSizeRel) build, .+, QA tools (on|off)(, .+)?\)$' <<<"$version" ||
  fail "--version said: $version"
qa=on
grep -q 'QA tools off' <<<"$version" && qa=off

help="$("$program" --help 2>&1)" || fail "--help exited non-zero"
# Each option of --help with its description: an option line starts with spaces and a dash, and a
# line that starts with spaces and no dash goes on the description before it.
declare -A described
current=""
while IFS= read -r line; do
  if [[ "$line" =~ ^[[:space:]]+(-[a-z],)?(--[a-z][a-z-]*)(.*)$ ]]; then
    current="${BASH_REMATCH[2]}"
    described[$current]="${BASH_REMATCH[3]}"
  elif [[ -n "$current" && "$line" =~ ^[[:space:]]+[^[:space:]-] ]]; then
    described[$current]+=" $line"
  else
    current=""
  fi
done <<<"$help"
[ "${#described[@]}" -ge 15 ] || fail "read only ${#described[@]} options from --help: $help"

declare -A row
while IFS= read -r line; do
  name="$(sed -E 's/^\| `(--[a-z][a-z-]*).*/\1/' <<<"$line")"
  row[$name]="$line"
done < <(grep -E '^\| `--[a-z]' "$readme")

for option in "${!described[@]}"; do
  if [ -z "${row[$option]:-}" ]; then
    fail "--help lists $option, which the README's option table lacks"
    continue
  fi
  while IFS= read -r value; do
    [ -z "$value" ] && continue
    grep -qF "\`$value\`" <<<"${row[$option]}" || fail "--help names ($value) for $option, which its README row lacks"
  done < <(grep -oE ' \([a-z][A-Za-z:]*\)' <<<"${described[$option]}" | sed -E 's/^ \((.*)\)$/\1/')
done
for option in "${!row[@]}"; do
  [ -n "${described[$option]:-}" ] && continue
  if [ "$qa" = off ] && grep -qF '(builds with the QA tools)' <<<"${row[$option]}"; then continue; fi
  fail "the README lists $option, which --help of this build (QA tools $qa) does not"
done

[ "$failures" = 0 ] || exit 1
echo "the README's ${#row[@]} options match --help (QA tools $qa); $version"
