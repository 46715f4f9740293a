#!/usr/bin/env bash
# Two players on one game server, each in a data folder of its own: A creates a team, says hello and
# asks the team for lives; B joins it, reads the hello, answers and helps with a life; A reads the
# answer and claims the life from the mail tab. Every step is a tap of the game's own screens.
set -u
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="$(mktemp -d)"
source "$here/game-server.sh"
start_game_server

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
