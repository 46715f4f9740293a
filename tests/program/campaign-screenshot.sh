#!/usr/bin/env bash
# The picture of a campaign on a fresh data folder is the start screen of the level the map
# proposes: the new player's first level, which the start-up enters straight away, is played first
# and the picture is taken on the map.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$program" --autoplay --campaign 1 --screenshot "$dir/shot.png" --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "scene 'SceneMap1'" "$dir/out" || [ ! -s "$dir/shot.png" ]; then
  echo "no start screen on the map was pictured (exit code $rc)"
  cat "$dir/out"
  grep -v '^\[' "$dir/err" | tail -5
  exit 1
fi
grep "wrote" "$dir/out"
