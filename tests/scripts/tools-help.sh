#!/usr/bin/env bash
# Every tool under tools/ (each Python file that runs as a program, and the packer) answers --help
# with its usage, exits 0 and changes no file. Arguments: the source tree, Python 3, the packer.
set -uo pipefail
root="$1"
python="$2"
packer="$3"
marker="$(mktemp)"
out="$(mktemp)"
trap 'rm -f "$marker" "$out"' EXIT
sleep 1  # file times have a resolution; anything written after this is newer than the marker
touch "$marker"
failures=0
tools=()
while IFS= read -r f; do tools+=("$f"); done < <(grep -rl --include='*.py' '^if __name__ == "__main__":' "$root/tools" | sort)
if [ ${#tools[@]} -lt 5 ]; then
  echo "found only ${#tools[@]} tools under $root/tools"
  exit 1
fi
check() {  # check NAME COMMAND...
  local name="$1"; shift
  local rc=0
  "$@" --help >"$out" 2>&1 || rc=$?
  if [ "$rc" != 0 ] || ! head -1 "$out" | grep -q '^usage: '; then
    echo "FAIL: $name --help exited $rc and said: $(head -3 "$out")"
    failures=$((failures + 1))
  fi
}
for tool in "${tools[@]}"; do
  check "${tool#"$root"/}" "$python" -B "$tool"
done
check tools/pack "$packer"
changed="$(find "$root/assets" "$root/tools" -newer "$marker" -type f -not -path "*/__pycache__/*" | head -5)"
if [ -n "$changed" ]; then
  echo "FAIL: --help changed files: $changed"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] || exit 1
echo "${#tools[@]} tools and the packer answer --help and change nothing"
