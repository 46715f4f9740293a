#!/usr/bin/env bash
# Installs what is missing, builds the release build and plays: scripts/play.sh [game options]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRILLMOOR_TESTS=OFF -DGRILLMOOR_BENCH=OFF -DGRILLMOOR_QA_TOOLS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target grillmoor
exec "$build/grillmoor" "$@"
