#!/usr/bin/env bash
# Starts the local game server on 127.0.0.1: scripts/server.sh [--port N] [--db FILE] [more options of
# server/src/main.js]. Defaults: port 8420, database server/data/server.db. Installs its packages
# first when they are missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh" --server-only
exec node "$root/server/src/main.js" "$@"
