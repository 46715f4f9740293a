#!/usr/bin/env bash
# A new player who starts level 1 from the command line is taught it, as from the map: the bot
# follows the level tutorial through its taps, and a second start of the same level, the tutorial
# now recorded, plays without it.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
run() {
  "$program" --headless --level 1:1 --autoplay --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
  local rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q 'result=win' "$dir/out"; then
    echo "the level run failed (exit code $rc)"; tail -20 "$dir/out" "$dir/err"
    exit 1
  fi
}
steps() { grep -c '"event":"TutorialLevel"' "$dir/data/analytics.jsonl" || true; }
run
first="$(steps)"
if [ "$first" -eq 0 ]; then
  echo "level 1 started from the command line showed no tutorial step"
  exit 1
fi
run
second="$(steps)"
if [ "$second" -ne "$first" ]; then
  echo "the recorded tutorial ran again: $first steps, then $second"
  exit 1
fi
echo "the level tutorial ran $first steps once and not again"
