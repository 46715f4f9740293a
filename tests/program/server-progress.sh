#!/usr/bin/env bash
# Progress follows a device account through the game server: three levels played in one data
# folder are pushed to the server, and a fresh data folder logging in with the same device id
# takes that progress at start-up and plays the fourth level.
set -u
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$(mktemp -d)"
source "$here/game-server.sh"
start_game_server

# A run ends once its campaign has played; the last push of its progress goes out before that.
"$program" --headless --autoplay --campaign 3 --server "$url" --data-dir "$dir/A" --device-id dev-a >"$dir/out" 2>"$dir/err"
last="$(grep '^campaign ' "$dir/out" | tail -1)"
case "$last" in "campaign levels=3 wins=3 "*) ;; *) fail "folder A did not win three levels: ${last:-no summary}" ;; esac
stored="$(python3 -c "import json,sys,urllib.request
p=json.load(urllib.request.urlopen('http://127.0.0.1:$port/__test/progress?device_id=dev-a'))['progress']
print(p.get('world1_i',{}).get('unlock',0))")"
[ "${stored:-0}" -ge 4 ] || fail "the server holds world 1 unlocked to level ${stored:-none}, not 4"

"$program" --headless --autoplay --campaign 1 --server "$url" --data-dir "$dir/B" --device-id dev-a >"$dir/out" 2>"$dir/err"
played="$(grep '^level=' "$dir/out" | head -1)"
case "$played" in "level=1:4 "*) ;; *) fail "folder B played ${played:-no level}, not level 4 of world 1" ;; esac
echo "server progress unlock=$stored; B played: ${played%% coins=*}"
