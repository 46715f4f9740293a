#!/usr/bin/env bash
# Lists every stand-in left, one line each, sorted: "file: what is missing". It is a listing, not a
# check, and exits 0. A stand-in is marked one of two ways:
#   source (app/, game/): a comment line "// Stand-in: <what is missing>", where the stand-in is;
#   template (assets/prefabs/): a "PopupStandIn" behaviour, the titled panel of a popup not built.
# The engine's services (engine/services/) stand for outside services the desktop does not have;
# they are part of the design, not stand-ins.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

{
    # No stand-in left is the goal, not a failure.
    { grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*// Stand-in: ' app game || true; } |
        sed -E 's#^([^:]+):[0-9]+:[[:space:]]*// Stand-in: #\1: #'
    python3 - <<'EOF'
import json, pathlib

def stand_in_titles(node):
    for behaviour in node.get("behaviours", []):
        if behaviour.get("type") == "PopupStandIn":
            yield behaviour.get("title", "")
    for child in node.get("children", []):
        yield from stand_in_titles(child)

for path in sorted(pathlib.Path("assets/prefabs").rglob("*.json")):
    try:
        root = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        print(f"{path}: unreadable template ({error})")
        continue
    for title in stand_in_titles(root):
        print(f'{path}: its popup is not built; a panel titled "{title}" stands for it')
EOF
} | LC_ALL=C sort
exit 0
