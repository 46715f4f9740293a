#!/usr/bin/env bash
# The bot plays the first three pull-pin levels from a fresh data folder, each by tapping its pins,
# wins each one, claims it back to the map, and a second run of the same folder plays the next.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
for level in 1 2 3; do
  "$program" --headless --autoplay --minigame "$level" --seed 3 --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
  rc=$?
  line="$(grep '^minigame ' "$dir/out")"
  if [ "$rc" -ne 0 ] || [ "$(grep -c '^minigame ' "$dir/out")" -ne 1 ] ||
     ! grep -q "^minigame level=$level result=win .*scene=map$" "$dir/out"; then
    echo "mini-game level $level: exit code $rc, line '$line'"; tail -20 "$dir/out" "$dir/err"
    exit 1
  fi
  echo "$line"
done
if "$program" --headless --minigame 1 >/dev/null 2>&1; then
  echo "--minigame without --autoplay was accepted"
  exit 1
fi
