#!/usr/bin/env bash
# The program copied as an install lays it out (its data and packed folder beside it, every file
# with a new time) starts from the packed art catalogue and language terms, not from their JSON.
set -u
program="$1"
packed="$(dirname "$program")/packed"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/game"
cp -rL "$(dirname "$program")/assets" "$dir/assets"
cp -r "$packed" "$dir/packed"
touch -d '+1 hour' "$dir/assets/art/catalog.json"
"$dir/game" --headless --run-for 0.017 --data-dir "$dir/data" >"$dir/out" 2>&1
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "the copied program failed with exit code $rc"; tail -20 "$dir/out"
  exit 1
fi
if grep -E "Packed (art catalogue|terms).*reading the JSON" "$dir/out"; then
  echo "the copied program read the JSON instead of its packed files"
  exit 1
fi
echo "started from the packed files: $(grep -c . "$dir/out") lines of log, none about the JSON"
