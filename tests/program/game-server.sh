# Sourced by the program tests: starts the local game server on a free port with a database of its
# own in "$dir", stops it when the test ends, and sets "$port" and "$url" (its command address);
# `fail MESSAGE` ends a test with the message and the tails of the last run's "$dir/out" and "$dir/err".
start_game_server() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    node "$root/server/src/main.js" --port 0 --db "$dir/server.db" --test-controls >"$dir/port" 2>"$dir/server-err" &
    server_pid=$!
    trap 'kill "$server_pid" 2>/dev/null; rm -rf "$dir"' EXIT
    for _ in $(seq 600); do grep -q '^listening on ' "$dir/port" 2>/dev/null && break; sleep 0.1; done
    port="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$dir/port" | head -1)"
    [ -n "$port" ] || { echo "the game server did not start"; cat "$dir/server-err"; exit 1; }
    url="http://127.0.0.1:$port/apix/"
}

fail() {
    echo "$1"
    grep -v '^\[' "$dir/err" | tail -5
    tail -5 "$dir/out"
    exit 1
}
