#!/usr/bin/env bash
# A headless run to its first scene must not load the libraries it only needs to draw, play sound,
# shape text, classify characters, unpack archives, seal, fetch or simulate bodies: each is opened when
# first used.
# With "static-runtime" the C++ runtime is in the program too, and its shared copy is not loaded.
set -u
program="$1"
deferred='SDL2|SDL2_ttf|SDL2_mixer|SDL2_image|icuuc|icudata|zip|crypto|ssl|curl|cpp-httplib|box2d|grillmoor_physics|grillmoor_websocket'
[ "${2:-}" = static-runtime ] && deferred="$deferred|stdc\+\+|gcc_s"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
LD_DEBUG=files "$program" --headless --run-for 1 --data-dir "$dir/data" >"$dir/out" 2>"$dir/loader"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "the headless run failed with exit code $rc"; cat "$dir/out" "$dir/loader" | tail -20
  exit 1
fi
loaded="$(grep -oE 'file=[^ ]+ \[0\];  (needed|dynamically loaded) by' "$dir/loader" | sed -E 's/file=([^ ]+).*/\1/' | sort -u)"
bad="$(echo "$loaded" | sed 's|.*/||' | grep -E "^lib($deferred)[-.]" || true)"
if [ -n "$bad" ]; then
  echo "a headless start loaded: $bad"
  exit 1
fi
echo "loaded $(echo "$loaded" | wc -l) libraries, none of the deferred ones"
