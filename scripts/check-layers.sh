#!/usr/bin/env bash
# Fails when a lower layer includes a higher one, naming each file, line and include:
#   engine/                      never includes game/
#   game/core/                   includes only game/core and engine
#   game/data/                   includes only game/data, game/core and engine
#   engine/platform, engine/render never include engine/ui
# An include is resolved as the build resolves it: "engine/..." is the engine, "core/...",
# "data/..." and every other first folder of game/ are the game, and a bare name that lies beside
# the including file or in game/ is that file. Everything else (system and library headers) is
# outside the rules.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# The first folders of game/, which are also include prefixes.
game_dirs=" $(find game -mindepth 1 -maxdepth 1 -type d -printf '%f ') game "

# file:line:text of every include in the layers that have rules.
includes() {
    grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' engine game/core game/data 2>/dev/null || true
}

# Every file of the tree first, then the includes.
{ find engine game -type f -printf 'FILE %p\n'; includes; } | awk -v game_dirs="$game_dirs" '
function layer_of(file) {
    if (file ~ /^engine\/(platform|render)\//) return "engine-low"
    if (file ~ /^engine\//) return "engine"
    if (file ~ /^game\/core\//) return "core"
    if (file ~ /^game\/data\//) return "data"
    return ""
}
function exists(path) { return path in files }
# Normalises a/b/../c to a/c.
function normal(path,   n, parts, out, i, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && k > 0) { k--; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
# The tree path an include names: engine/..., game/..., or "" for headers outside the tree.
function target_of(file, inc,   dir, first, beside) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    beside = normal(dir "/" inc)
    if (inc ~ /^\.\.?\//) return beside
    first = inc
    sub(/\/.*$/, "", first)
    if (first == "engine" && inc ~ /\//) return inc
    if (first == "game" && inc ~ /\//) return inc
    if (inc ~ /\// && index(game_dirs, " " first " ")) return "game/" inc
    if (exists(beside)) return beside
    if (inc !~ /\// && exists("game/" inc)) return "game/" inc
    return ""
}
function allowed(layer, target) {
    if (layer == "engine-low") return target ~ /^engine\// && target !~ /^engine\/ui\//
    if (layer == "engine") return target ~ /^engine\//
    if (layer == "core") return target ~ /^(engine|game\/core)\//
    if (layer == "data") return target ~ /^(engine|game\/core|game\/data)\//
    return 1
}
function rule(layer) {
    if (layer == "engine-low") return "engine/platform and engine/render include only the engine outside engine/ui"
    if (layer == "engine") return "the engine never includes the game"
    if (layer == "core") return "game/core includes only game/core and the engine"
    return "game/data includes only game/data, game/core and the engine"
}
/^FILE / { files[substr($0, 6)] = 1; next }
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    inc = text
    sub(/^[^"<]*["<]/, "", inc)
    sub(/[">].*$/, "", inc)
    layer = layer_of(file)
    if (layer == "") next
    target = target_of(file, inc)
    if (target == "" || allowed(layer, target)) next
    gsub(/^[[:space:]]+|[[:space:]]+$/, "", text)
    printf "%s:%s: %s  (%s)\n", file, line, text, rule(layer)
    bad++
}
END {
    if (bad) {
        printf "check-layers: %d include%s break the layer rules\n", bad, bad == 1 ? "" : "s"
        exit 1
    }
}
' || exit 1
echo "check-layers: the layers hold"
