#!/usr/bin/env bash
# Feeds scripts/stand-ins.sh a small tree and checks what it lists: a stand-in template alone (no source
# line marked), then a marked source line beside it. Argument: the listing script.
set -euo pipefail
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/app" "$tree/game/shop" "$tree/assets/prefabs/Prefabs"
cp "$1" "$tree/scripts/stand-ins.sh"
cat > "$tree/assets/prefabs/Prefabs/Gift.json" <<'J'
{ "name": "Gift", "children": [ { "name": "Panel", "behaviours": [ { "type": "PopupStandIn", "title": "Gift" } ] } ] }
J
echo '{ "name": "Built", "behaviours": [ { "type": "PopupShop" } ] }' > "$tree/assets/prefabs/Prefabs/Built.json"

fail() { echo "stand-ins listing: $1"; echo "$out"; exit 1; }
out="$(bash "$tree/scripts/stand-ins.sh")" || fail "the listing failed ($?)"
[ "$(wc -l <<<"$out")" = 1 ] || fail "expected the template alone"
grep -q 'Gift.json: .*titled "Gift"' <<<"$out" || fail "the stand-in template is missing"

printf 'int Pay() {\n    // Stand-in: the store is not built\n    return 0;\n}\n' > "$tree/game/shop/Pay.cpp"
out="$(bash "$tree/scripts/stand-ins.sh")" || fail "the listing failed ($?)"
[ "$(wc -l <<<"$out")" = 2 ] || fail "expected the template and the source line"
grep -q '^game/shop/Pay.cpp: the store is not built$' <<<"$out" || fail "the source stand-in is missing"
echo "stand-ins listing: ok"
