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
# Every further level from a folder of its own: won by the bot in its layout's pin order, the later ones
# taking more pulls (the info popup's play button is one tap more).
while read -r level pulls; do
  "$program" --headless --autoplay --minigame "$level" --seed 3 --data-dir "$dir/level$level" >"$dir/out" 2>"$dir/err"
  rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q "^minigame level=$level result=win .* lost=0 taps=$((pulls + 1)) scene=map$" "$dir/out"; then
    echo "mini-game level $level in its pin order ($pulls pulls): exit code $rc, line '$(grep '^minigame ' "$dir/out")'"
    exit 1
  fi
done <<'LEVELS'
4 2
5 2
6 1
7 1
8 1
9 2
10 2
11 2
12 2
13 2
14 2
15 3
16 3
17 3
18 3
19 1
20 1
LEVELS
if "$program" --headless --minigame 1 >/dev/null 2>&1; then
  echo "--minigame without --autoplay was accepted"
  exit 1
fi
