#!/usr/bin/env bash
# Starts the local game server on 127.0.0.1: scripts/server.sh [--port N] [--db FILE] [more options of
# server/src/main.js]. Defaults: port 8420, database server/data/server.db. Installs its packages
# first when they are missing; without Node.js 20 or later, or its packages, it says what is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh" server || { echo "server.sh: cannot start the game server (the line above says what is missing)" >&2; exit 1; }
exec node "$root/server/src/main.js" "$@"
