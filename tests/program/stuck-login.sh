#!/usr/bin/env bash
# A headless run's own --run-for limit holds whatever the network does: against a game server whose
# login reply drips a byte at a time, a three-second run ends in seconds, not after the login's
# attempts have each run out.
set -u
program="$1"
dir="$(mktemp -d)"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$dir"' EXIT

python3 - "$dir/port" <<'PY' &
import socket, sys, threading, time
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", 0))
listener.listen(16)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(str(listener.getsockname()[1]))
import os
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
def drip(conn):
    try:
        conn.recv(65536)
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n")
        while True:
            conn.sendall(b" ")
            time.sleep(0.5)
    except OSError:
        pass
while True:
    conn, _ = listener.accept()
    threading.Thread(target=drip, args=(conn,), daemon=True).start()
PY
server=$!
for _ in $(seq 1 100); do [ -s "$dir/port" ] && break; sleep 0.1; done
port="$(cat "$dir/port")"

start=$(date +%s)
timeout 200 "$program" --headless --run-for 3 --server "http://127.0.0.1:$port/apix/" --data-dir "$dir/data" >"$dir/out" 2>"$dir/err"
rc=$?
took=$(( $(date +%s) - start ))
if [ "$rc" -ne 0 ] || ! grep -q '^grillmoor: [0-9]* frames, scene ' "$dir/out" || [ "$took" -gt 25 ]; then
  echo "a --run-for 3 run against a dripping login: exit code $rc after ${took} s (0 within 25 s expected)"
  cat "$dir/out"; tail -5 "$dir/err" | cut -c1-300
  exit 1
fi
echo "ended after ${took} s"
