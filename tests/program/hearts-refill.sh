#!/usr/bin/env bash
# A campaign with no hearts left stops on the map with a line saying when the next heart comes and
# exit code 0; a later call, once the time for a heart has passed, plays on from the same folder.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
data="$dir/data"
run() { "$program" --headless --autoplay --data-dir "$data" "$@" >"$dir/out" 2>"$dir/err"; }
fail() {
  echo "$1"
  grep -v '^\[' "$dir/err" | tail -5
  tail -3 "$dir/out"
  exit 1
}

# A new player's first level, then every heart spent: the last one lost five minutes before noon.
run --campaign 1 --now 2026-12-28T11:00:00Z || fail "the first level did not play"
python3 - "$data/prefs.db" <<'PY' || exit 1
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE prefs SET value = '0' WHERE key = 'PlayerHeart'")
if db.execute("SELECT changes()").fetchone()[0] != 1:
    db.execute("INSERT INTO prefs (key, kind, value) VALUES ('PlayerHeart', 0, '0')")
(text,) = db.execute("SELECT value FROM prefs WHERE key = 'cr_s'").fetchone()
store = json.loads(text)
store["time_heart1"] = "2026/12/28 11:55:00"
db.execute("UPDATE prefs SET value = ? WHERE key = 'cr_s'", (json.dumps(store),))
db.commit()
PY

run --campaign 300 --now 2026-12-28T12:00:00Z
rc=$?
[ "$rc" -eq 0 ] || fail "the campaign without hearts ended with exit code $rc"
grep -q '^campaign levels=0 .*scene=Map$' "$dir/out" || fail "the campaign without hearts did not stop on the map at once"
grep -q 'out of hearts after 0 levels; the next heart comes at 2026/12/28 12:25:00 UTC' "$dir/err" ||
  fail "no line said when the next heart comes"

# Thirty minutes after the last heart was lost one has come back, and the campaign goes on.
run --campaign 1 --now 2026-12-28T12:26:00Z
rc=$?
[ "$rc" -eq 0 ] || fail "the campaign after the refill ended with exit code $rc"
grep -q '^campaign levels=1 ' "$dir/out" || fail "the campaign did not play on after the refill"
grep '^campaign ' "$dir/out"
