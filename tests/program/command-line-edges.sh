#!/usr/bin/env bash
# The program's edges: a usage error is one line on the error stream and exit code 2, before anything
# starts (a level or mini-game level that does not exist and a data folder that is a file among them);
# a headless run stopped by SIGTERM saves, prints its summary line and exits with 143.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0

usage_error() {
  "$program" "$@" --data-dir "$dir/usage" >"$dir/out" 2>"$dir/err"
  local rc=$?
  local lines
  lines="$(wc -l <"$dir/err")"
  if [ "$rc" -ne 2 ] || [ "$lines" -ne 1 ] || [ -s "$dir/out" ] || [ "$(wc -c <"$dir/err")" -gt 200 ]; then
    echo "'$*': exit code $rc with $lines error lines (2 and one short line expected):"
    head -c 600 "$dir/err"
    fail=1
  fi
}

usage_error --headless --seed -3
usage_error --headless --autoplay --campaign 0
usage_error --headless --autoplay --campaign -4
usage_error --headless --autoplay --minigame -1
usage_error --headless --autoplay --minigame 0
usage_error --headless --run-for -1
usage_error --headless --autoplay --level 1:x
usage_error --headless --no-such-option
usage_error --headless --seed banana

# A level that does not exist is a usage error too, refused before the start-up.
usage_error --headless --autoplay --level 99:1
usage_error --headless --autoplay --level 1:91
usage_error --headless --autoplay --minigame 21
usage_error --headless --autoplay --minigame 999
grep -q '^--minigame: the mini-game has no level 999$' "$dir/err" || { echo "--minigame 999 said: $(cat "$dir/err")"; fail=1; }

# A data folder that is a file: one line and exit code 2 before anything starts.
: >"$dir/file"
"$program" --headless --run-for 3 --data-dir "$dir/file" >"$dir/out" 2>"$dir/err"
rc=$?
if [ "$rc" -ne 2 ] || [ "$(wc -l <"$dir/err")" -ne 1 ] || [ -s "$dir/out" ] || ! grep -q "is a file, not a folder" "$dir/err"; then
  echo "a data folder that is a file: exit code $rc, output:"; head -c 600 "$dir/out"; head -c 600 "$dir/err"
  fail=1
fi

# SIGTERM: the summary line, exit code 143, and the progress saved in the data folder.
"$program" --headless --data-dir "$dir/term" >"$dir/out" 2>"$dir/err" &
pid=$!
for _ in $(seq 1 300); do
  [ -n "$(ls -A "$dir/term" 2>/dev/null)" ] && break
  sleep 0.1
done
sleep 2
kill -TERM "$pid"
wait "$pid"
rc=$?
if [ "$rc" -ne 143 ] || ! grep -q '^grillmoor: [0-9]* frames, scene ' "$dir/out"; then
  echo "SIGTERM: exit code $rc (143 expected), output:"; cat "$dir/out"; tail -5 "$dir/err"
  fail=1
fi
if [ -z "$(ls -A "$dir/term" 2>/dev/null)" ]; then
  echo "SIGTERM: nothing saved in the data folder"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "usage errors, missing levels, an unusable data folder and SIGTERM end as they should"
exit "$fail"
