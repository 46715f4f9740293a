#!/usr/bin/env bash
# The whole program starts on a damaged file in its data folder: a normal start, its summary line,
# and one log line naming the file.
set -u
program="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail=0

# A remote configuration nested 100,000 deep, read at start by the remote configuration and the
# analytics platform both.
mkdir -p "$dir/deep"
python3 - "$dir/deep/remote_config.json" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    f.write('{"OpenPiggy": 1, "deep": ' + "[" * 100000 + "]" * 100000 + "}")
PY
"$program" --headless --run-for 3 --data-dir "$dir/deep" >"$dir/out" 2>"$dir/err"
rc=$?
lines="$(grep -c 'remote_config.json' "$dir/err")"
if [ "$rc" -ne 0 ] || ! grep -q '^grillmoor: [0-9]* frames, scene ' "$dir/out" || [ "$lines" -ne 1 ]; then
  echo "deep remote_config.json: exit code $rc, $lines lines naming it (0 and 1 expected):"
  cat "$dir/out"; grep -i 'remote_config\|error' "$dir/err" | head -5 | cut -c1-300
  fail=1
fi
exit "$fail"
