#!/usr/bin/env bash
# An installed copy of the program finds the physics module beside it and its bot wins the first
# pull-pin level; without the module the same run says once that 2D physics is off and ends cleanly.
set -u
program="$1"
build="$(dirname "$program")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
# The program finds its modules beside its own file: a link to the build's copy would lead back there.
ln "$program" "$dir/game" 2>/dev/null || cp "$program" "$dir/game"
for beside in assets packed art audio bundles; do
  [ -e "$build/$beside" ] && ln -s "$build/$beside" "$dir/$beside"
done
status=0
for module in with without; do
  rm -f "$dir/libgrillmoor_physics.so"
  [ "$module" = with ] && cp "$build/libgrillmoor_physics.so" "$dir/"
  "$dir/game" --headless --autoplay --minigame 1 --seed 3 --data-dir "$dir/data-$module" >"$dir/out" 2>&1
  rc=$?
  off="$(grep -c '2D physics off' "$dir/out")"
  line="$(grep '^minigame ' "$dir/out")"
  case "$module:$rc:$off" in
    with:0:0) expected="^minigame level=1 result=win " ;;
    without:0:1) expected="^minigame level=1 " ;;
    *) expected="" ;;
  esac
  if [ -z "$expected" ] || ! grep -q "$expected" <<<"$line"; then
    echo "$module the module: exit code $rc, $off lines of physics off, line '$line'"; tail -20 "$dir/out"
    status=1
  else
    echo "$module the module: $line"
  fi
done
exit "$status"
