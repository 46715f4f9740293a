#!/usr/bin/env bash
# A new player's road through restaurant 1 into restaurant 2, played by the bot from a fresh data
# folder: the tutorials, the notices, the decoration visit and the new restaurant's card all stand
# on that road, and the bot gets past each by tapping as a player would.
set -u
program="$1"
levels=14
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$program" --headless --autoplay --campaign "$levels" --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
rc=$?
last="$(grep '^campaign ' "$dir/out" | tail -1)"
case "$last" in
  "campaign levels=$levels "*"restaurant=2 scene=Map") ;;
  *)
    echo "the campaign did not play $levels levels into restaurant 2 (exit code $rc): ${last:-no summary}"
    grep -v '^\[' "$dir/err" | tail -5
    tail -5 "$dir/out"
    exit 1
    ;;
esac
[ "$rc" -eq 0 ] || { echo "the campaign ended with exit code $rc"; exit 1; }
echo "$last"
