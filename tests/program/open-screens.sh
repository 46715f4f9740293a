#!/usr/bin/env bash
# A tester can picture the pause popup and the level-failed screen of a level from the command line,
# and is told at once when the screen asked for needs a level that was not given.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0
for screen in pause failed; do
  "$program" --level 1:2 --seed 1 --data-dir "$dir/data-$screen" --screenshot "$dir/$screen.png" --after 6 \
    --open "$screen" >"$dir/out" 2>"$dir/err"
  rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q "opened $screen" "$dir/out" || [ ! -s "$dir/$screen.png" ]; then
    echo "the $screen screen was not pictured (exit code $rc)"
    cat "$dir/out"
    grep -v '^\[' "$dir/err" | tail -5
    fail=1
  fi
done
"$program" --data-dir "$dir/data-misuse" --screenshot "$dir/misuse.png" --open pause >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 2 ] || [ -e "$dir/misuse.png" ]; then
  echo "--open pause without --level ran (exit code $rc)"
  fail=1
fi
exit $fail
