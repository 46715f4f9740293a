#!/usr/bin/env bash
# Installs what is missing, builds the release build and plays: scripts/play.sh [game options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"
source "$root/scripts/release-options.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" "${release_options[@]}" -DGRILLMOOR_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target grillmoor
exec "$build/grillmoor" "$@"
