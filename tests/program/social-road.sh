#!/usr/bin/env bash
# Two players on one game server, each in a data folder of its own: A creates a team, says hello and
# asks the team for lives; B joins it, reads the hello, answers and helps with a life; A reads the
# answer and claims the life from the mail tab. Every step is a tap of the game's own screens.
set -u
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$(mktemp -d)"
server_pid=""
cleanup() { [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$dir"; }
trap cleanup EXIT
root="$(cd "$here/../.." && pwd)"
node "$root/server/src/main.js" --port 0 --db "$dir/server.db" --test-controls >"$dir/port" 2>"$dir/server-err" &
server_pid=$!
for _ in $(seq 600); do grep -q '^listening on ' "$dir/port" 2>/dev/null && break; sleep 0.1; done
port="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$dir/port" | head -1)"
[ -n "$port" ] || { echo "the game server did not start"; cat "$dir/server-err"; exit 1; }
url="http://127.0.0.1:$port/apix/"

# walk FOLDER DEVICE ROLE EXPECTED-PREFIX
walk() {
    "$program" --headless --server "$url" --data-dir "$dir/$1" --device-id "$2" --social-road "$3" --run-for 60 \
        >"$dir/out-$1" 2>"$dir/err-$1"
    line="$(grep '^road ' "$dir/out-$1" | tail -1)"
    case "$line" in "$4"*) echo "$line" ;; *)
        echo "player $2 ($3): ${line:-no road line}"
        grep -v '^\[' "$dir/err-$1" | tail -5
        exit 1 ;;
    esac
}

walk A a "create:Oven Mates" "road create team="
walk B b "join:Oven Mates" "road join team="
walk A a "mail" "road mail team="
