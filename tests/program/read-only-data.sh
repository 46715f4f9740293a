#!/usr/bin/env bash
# A data folder that takes no writes (here a read-only mount, which holds for the super-user too) is
# played from what it holds: the saved player goes on from their level, the log and the screen say
# nothing will be saved, and the folder is left as it was.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
data="$dir/data"
fail() {
  echo "$1"
  grep -v '^\[' "$dir/err" | tail -5
  tail -3 "$dir/out"
  exit 1
}

# A player who has won the first level.
"$program" --headless --autoplay --campaign 1 --seed 3 --data-dir "$data" >"$dir/out" 2>"$dir/err" ||
  fail "the first level did not play"
grep -q '^campaign levels=1 wins=1 ' "$dir/out" || fail "the first level was not won"
before="$(cd "$data" && find . -type f -exec md5sum {} + | sort)"

# The same folder, read-only.
if ! unshare -rm true 2>/dev/null; then
  echo "no mount namespace here: the read-only folder cannot be made"; exit 0
fi
unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
  "$2" --headless --autoplay --campaign 1 --seed 3 --data-dir "$1" --screenshot "$3/shot.png" >"$3/shot.out" 2>"$3/shot.err";
  "$2" --headless --autoplay --campaign 1 --seed 3 --data-dir "$1"' sh "$data" "$program" "$dir" \
  >"$dir/out" 2>"$dir/err"
rc=$?
[ "$rc" -eq 0 ] || fail "the read-only run ended with exit code $rc"
grep -q 'read-only: the saved progress is played, and nothing will be saved' "$dir/err" ||
  fail "the log did not say that nothing will be saved"
grep -q '^level=1:2 ' "$dir/out" || fail "the saved player did not go on at level 2: $(grep '^level=' "$dir/out")"
[ "$(grep -c 'cannot' "$dir/err")" -le 5 ] || fail "the log repeats what cannot be written: $(grep -c cannot "$dir/err") lines"
after="$(cd "$data" && find . -type f -exec md5sum {} + | sort)"
[ "$before" = "$after" ] || fail "the read-only folder changed"
[ -s "$dir/shot.png" ] || { cat "$dir/shot.err" | tail -3; fail "no picture of the read-only start"; }
echo "read-only folder: played from level 2, nothing saved, said in the log"
