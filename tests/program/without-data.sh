#!/usr/bin/env bash
# Runs a copy of the program from a folder that has no game data beside it: it must say so and fail.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cp "$program" "$dir/game"
out="$("$dir/game" --headless --run-for 0 --data-dir "$dir/data" 2>&1)"
rc=$?
if [ "$rc" -eq 0 ]; then
  echo "the program started without its data: $out"
  exit 1
fi
case "$out" in
  *"$dir/assets"*"missing"*) echo "refused with exit code $rc: $out" ;;
  *) echo "exit code $rc without naming the missing folder: $out"; exit 1 ;;
esac
