#!/usr/bin/env bash
# The program copied as an install lays it out (its data and packed folder beside it, every file
# with a new time) starts from the packed art catalogue and language terms, not from their JSON; the
# same run with the packed catalogue cut short says it reads the JSON, so the run does read the art.
set -u
program="$1"
packed="$(dirname "$program")/packed"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/game"
cp -rL "$(dirname "$program")/assets" "$dir/assets"
cp -r "$packed" "$dir/packed"
touch -d '+1 hour' "$dir/assets/art/catalog.json"
# Two seconds: the catalogue is read when the first scene first names a sprite, not at the start.
"$dir/game" --headless --run-for 2 --data-dir "$dir/data" >"$dir/out" 2>&1
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "the copied program failed with exit code $rc"; tail -20 "$dir/out"
  exit 1
fi
if grep -E "Packed (art catalogue|terms).*reading the JSON" "$dir/out"; then
  echo "the copied program read the JSON instead of its packed files"
  exit 1
fi
lines="$(grep -c . "$dir/out")"
head -c 100 "$dir/packed/art-catalog.bin" >"$dir/cut" && mv "$dir/cut" "$dir/packed/art-catalog.bin"
"$dir/game" --headless --run-for 2 --data-dir "$dir/data" >"$dir/out" 2>&1
if ! grep -qE "Packed art catalogue.*reading the JSON" "$dir/out"; then
  echo "with its packed art catalogue cut short the program did not say it reads the JSON"; tail -20 "$dir/out"
  exit 1
fi
echo "started from the packed files: $lines lines of log, none about the JSON"
