#!/usr/bin/env bash
# Installs what the game needs that is missing, builds the release build and plays:
# scripts/play.sh [game options]. The game plays offline without the game server; what the server
# would still need is said in one line. GRILLMOOR_JOBS=N caps the build's jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh" game || echo "play.sh: building with what is installed; the build names anything it cannot do without" >&2
# Its own process: a failure there is only reported (a function under `||` would run without `set -e`).
if ! lacking="$(bash "$root/scripts/setup-deps.sh" server-check 2>&1)"; then
  echo "play.sh: the game plays offline; for the game server (scripts/server.sh): ${lacking##*setup-deps: }" >&2
fi
source "$root/scripts/release-options.sh"
jobs="${GRILLMOOR_JOBS:-$(nproc)}"

build="$root/build/release"
cmake -S "$root" -B "$build" "${release_options[@]}" -DGRILLMOOR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target grillmoor
exec "$build/grillmoor" "$@"
