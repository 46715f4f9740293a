#!/usr/bin/env bash
# The road a new player walks, against the local game server: from a fresh data folder the bot plays
# restaurant 1 into restaurant 2, claiming the day's login bonus on the way; then the player claims the
# season's free reward, buys a gem pack through the test store, plays a mini-game level, and a second
# player joins the first one's team and answers its chat line. Every step is a tap of the game's own
# screens.
set -u
program="$1"
levels=16
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$(mktemp -d)"
source "$here/game-server.sh"
start_game_server
# run FOLDER DEVICE OPTIONS...: one run of the game on the server, its output in out and err.
run() {
    local folder="$1" device="$2"
    shift 2
    "$program" --headless --server "$url" --data-dir "$dir/$folder" --device-id "$device" "$@" >"$dir/out" 2>"$dir/err"
}
# pref FOLDER KEY: a saved preference of that folder, empty when missing.
pref() {
    python3 - "$dir/$1/prefs.db" "$2" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "")
PY
}

# A season in force, as the server's event configuration would announce one.
python3 - "$port" <<'PY' || { echo "the season could not be set on the server"; exit 1; }
import datetime, json, sys, urllib.request
now = datetime.datetime.now(datetime.timezone.utc)
fmt = lambda t: t.strftime("%Y/%m/%d %H:%M:%S")
season = {"id": 1, "id_ssp": 1, "status": 1, "id_bundle": 0, "time_from": fmt(now - datetime.timedelta(days=1)),
          "time_to": fmt(now + datetime.timedelta(days=30)), "version": ""}
body = json.dumps({"status": "0", "data": season, "msg": "", "msg_params": "{}"})
# The delivery race is a road of its own, which the bot does not run: the server offers none.
for rule in ({"command": "event_getall_config_ssp", "mode": "reply", "count": 0, "body": body},
             {"command": "event_racing_get_current", "mode": "refuse", "count": 0}):
    req = urllib.request.Request(f"http://127.0.0.1:{sys.argv[1]}/__test/behave", data=json.dumps(rule).encode(),
                                 headers={"Content-Type": "application/json"})
    urllib.request.urlopen(req).read()
PY

run A road-a --autoplay --campaign "$levels"
last="$(grep '^campaign ' "$dir/out" | tail -1)"
case "$last" in "campaign levels=$levels "*"restaurant=2 scene=Map") ;; *) fail "the campaign did not reach restaurant 2: ${last:-no summary}" ;; esac
echo "$last"
grep -q '"DailyBonus_Reward"' "$dir/A/analytics.jsonl" || fail "the day's login bonus was not claimed"
[ -n "$(pref A DailyBonus)" ] || fail "no day of the login bonus is stored"

run A road-a --map-road season
line="$(grep '^road season ' "$dir/out" | tail -1)"
case "$line" in "road season claimed="[1-9]*) echo "$line" ;; *) fail "no free season reward was claimed: ${line:-no road line}" ;; esac

run A road-a --map-road shop:Gem1
line="$(grep '^road shop ' "$dir/out" | tail -1)"
case "$line" in "road shop pack=Gem1 "*" granted=1") echo "$line" ;; *) fail "the gem pack was not bought: ${line:-no road line}" ;; esac

run A road-a --autoplay --minigame 1
line="$(grep '^minigame ' "$dir/out")"
case "$line" in "minigame level=1 result=win "*"scene=map") echo "$line" ;; *) fail "the mini-game level was not won: ${line:-no line}" ;; esac

# walk FOLDER DEVICE ROLE EXPECTED-PREFIX: one step of the two players' team walk.
walk() {
    run "$1" "$2" --social-road "$3" --run-for 60
    line="$(grep '^road ' "$dir/out" | tail -1)"
    case "$line" in "$4"*) echo "$line" ;; *) fail "player $2 ($3): ${line:-no road line}" ;; esac
}
walk A road-a "create:Road Crew" "road create team="
walk B road-b "join:Road Crew" "road join team="
walk A road-a "mail" "road mail team="
