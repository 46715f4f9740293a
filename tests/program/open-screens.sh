#!/usr/bin/env bash
# A tester can picture the pause popup and the level-failed screen of a level, and a popup over the
# map by its registered name, from the command line; a screen that needs a level that was not given,
# or a popup name nothing registers, is refused.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0
# Level 1 of a fresh folder opens with its lesson, which takes the first tap.
for run in pause:1:1 pause:1:2 failed:1:2; do
  screen="${run%%:*}"
  level="${run#*:}"
  "$program" --level "$level" --seed 1 --data-dir "$dir/data-$screen-$level" --screenshot "$dir/$screen.png" --after 6 \
    --open "$screen" >"$dir/out" 2>"$dir/err"
  rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q "opened $screen" "$dir/out" || [ ! -s "$dir/$screen.png" ]; then
    echo "the $screen screen of level $level was not pictured (exit code $rc)"
    cat "$dir/out"
    grep -v '^\[' "$dir/err" | tail -5
    fail=1
  fi
done
# A new player starts in level 1; one level played brings the next start to the map.
"$program" --headless --autoplay --campaign 1 --seed 1 --data-dir "$dir/data-map" >"$dir/out" 2>"$dir/err"
"$program" --data-dir "$dir/data-map" --seed 1 --screenshot "$dir/popup.png" --after 4 --open popup:WatchAd >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "opened popup:WatchAd" "$dir/out" || [ ! -s "$dir/popup.png" ]; then
  echo "the map popup was not pictured (exit code $rc)"
  cat "$dir/out"
  fail=1
fi
"$program" --data-dir "$dir/data-map" --seed 1 --screenshot "$dir/none.png" --after 4 --open popup:NoSuchPopup >"$dir/out" 2>"$dir/err"
if grep -q "opened" "$dir/out"; then
  echo "a popup nothing registers was reported opened"
  fail=1
fi
"$program" --data-dir "$dir/data-misuse" --screenshot "$dir/misuse.png" --open pause >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 2 ] || [ -e "$dir/misuse.png" ]; then
  echo "--open pause without --level ran (exit code $rc)"
  fail=1
fi
exit $fail
