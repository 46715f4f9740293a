#!/usr/bin/env bash
# Fails when a lower layer includes a higher one, naming each file, line and include:
#   engine/                      never includes game/
#   game/core/                   includes only game/core and engine
#   game/data/                   includes only game/data, game/core and engine
#   engine/platform, engine/render never include engine/ui
# With --objects BUILD (a configured and built tree), it checks the build's object files instead: a
# member of a class is defined only in the layer whose header declares the class, so no layer
# carries another's bodies. The layers run engine < game/core < game/data < the other folders of
# game/ < game/ui, and engine/platform, engine/render < engine/ui.
# An include is resolved as the build resolves it: "engine/..." is the engine, "core/...",
# "data/..." and every other first folder of game/ are the game, and a bare name that lies beside
# the including file or in game/ is that file. Everything else (system and library headers) is
# outside the rules.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every class, struct and union the headers define, with its namespaces and enclosing classes:
# "qualified-name TAB header". Comments, strings and preprocessor lines are skipped; classes local
# to a function or an unnamed namespace are left out, as nothing outside their file can name them.
declared_classes() {
    find engine game \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' \) -print0 | xargs -0 awk '
# Prints "qualified-name TAB header" for every class, struct and union defined in the headers it reads.
function flush_scope(text,   t, name, pre, s) {
    t = text
    gsub(/[ \t\r\n]+/, " ", t)
    sub(/^ /, "", t); sub(/ $/, "", t)
    if (match(t, /(^|[^A-Za-z0-9_])namespace( [A-Za-z_][A-Za-z0-9_:]*)?$/)) {
        name = substr(t, RSTART, RLENGTH)
        sub(/^.*namespace ?/, "", name)
        return name == "" ? "!anon" : "N:" name
    }
    if (match(t, /(^|[^A-Za-z0-9_])(class|struct|union)( alignas\([^)]*\))? [A-Za-z_][A-Za-z0-9_]*( final)?( ?:[^{]*)?$/)) {
        pre = substr(t, 1, RSTART)
        s = substr(t, RSTART, RLENGTH)
        if (pre ~ /enum ?$/ || substr(t, 1, RSTART + 5) ~ /enum (class|struct)$/) return "!block"
        sub(/^[^A-Za-z]*(class|struct|union) /, "", s)
        sub(/^alignas\([^)]*\) /, "", s)
        sub(/[^A-Za-z0-9_].*$/, "", s)
        return "C:" s
    }
    if (t ~ /(^|[^A-Za-z0-9_])extern$/) return "!extern"
    return "!block"
}
function record(name,   i, q, e) {
    q = ""
    for (i = 1; i <= depth; i++) {
        e = stack[i]
        if (e == "!extern") continue
        if (e ~ /^!/) return
        q = q (q == "" ? "" : "::") substr(e, 3)
    }
    print q (q == "" ? "" : "::") name "\t" FILENAME
}
FNR == 1 { depth = 0; text = ""; incomment = 0; inmacro = 0 }
{
    line = $0
    if (inmacro) { inmacro = line ~ /\\$/; next }
    if (!incomment && line ~ /^[ \t]*#/) { inmacro = line ~ /\\$/; next }
    out = ""
    n = length(line)
    for (i = 1; i <= n; i++) {
        c = substr(line, i, 1)
        if (incomment) {
            if (c == "*" && substr(line, i + 1, 1) == "/") { incomment = 0; i++ }
            continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/") break
        if (c == "/" && substr(line, i + 1, 1) == "*") { incomment = 1; i++; continue }
        if (c == "\"" || c == "'\''") {
            for (i++; i <= n && substr(line, i, 1) != c; i++) if (substr(line, i, 1) == "\\") i++
            out = out " "
            continue
        }
        if (c == ";") { text = ""; out = ""; continue }
        if (c == "{") {
            scope = flush_scope(text out)
            if (scope ~ /^C:/) record(substr(scope, 3))
            stack[++depth] = scope
            text = ""; out = ""
            continue
        }
        if (c == "}") { if (depth > 0) depth--; text = ""; out = ""; continue }
        out = out c
    }
    text = text " " out
}

'
}

# The strong definitions of every object file of the engine and game libraries ("file.o:addr T name",
# demangled), eight files per call and four calls at once, each into its own file so lines never mix.
defined_symbols() {
    local build="$1" out
    out="$(mktemp -d)"
    # An object whose source is gone (a moved file) is left over from an earlier build.
    find "$build/CMakeFiles/engine.dir" "$build/CMakeFiles/game.dir" -name '*.o' 2>/dev/null |
        while IFS= read -r object; do
            source="${object#*/CMakeFiles/*.dir/}"
            [[ -f "$root/${source%.o}" ]] && printf '%s\0' "$object"
        done | xargs -0 -r -n 8 -P 4 sh -c 'nm -C -A --defined-only "$@" > "$0/$$.txt"' "$out"
    cat "$out"/*.txt 2>/dev/null || true
    rm -rf "$out"
}

check_objects() {
    local build="$1"
    if [[ ! -d "$build/CMakeFiles/game.dir" && ! -d "$build/CMakeFiles/engine.dir" ]]; then
        echo "check-layers: $build holds no built engine or game objects" >&2
        exit 2
    fi
    classes="$(mktemp)"
    trap 'rm -f "$classes"' EXIT
    declared_classes > "$classes"
    defined_symbols "$build" | awk -F'\t' '
function layer_of(path) {
    if (path ~ /^engine\/(platform|render)\//) return "engine-low"
    if (path ~ /^engine\/ui\//) return "engine-ui"
    if (path ~ /^engine\//) return "engine"
    if (path ~ /^game\/core\//) return "core"
    if (path ~ /^game\/data\//) return "data"
    if (path ~ /^game\/ui\//) return "ui"
    if (path ~ /^game\//) return "features"
    return ""
}
function rank(layer) {
    return layer == "core" ? 1 : layer == "data" ? 2 : layer == "features" ? 3 : layer == "ui" ? 4 : 0
}
# Whether one layer lies below the other: the other engine folders sit beside both engine layers.
function below(low, high) {
    if (low == "engine-low") return high == "engine-ui" || high !~ /^engine/
    if (low ~ /^engine/) return high !~ /^engine/
    if (high ~ /^engine/) return 0
    return rank(low) < rank(high)
}
# The class a demangled symbol belongs to, or "".
function class_of(sym,   n, i, c, depth, cur, k, comps, q, best, j, whole) {
    whole = 0
    while (match(sym, /^(non-virtual thunk to|virtual thunk to|covariant return thunk to|guard variable for|TLS init function for|TLS wrapper function for|transaction clone for) /))
        sym = substr(sym, RLENGTH + 1)
    if (match(sym, /^(vtable for|typeinfo for|typeinfo name for|VTT for|construction vtable for) /)) {
        sym = substr(sym, RLENGTH + 1)
        sub(/-in-.*$/, "", sym)
        whole = 1
    }
    n = length(sym); depth = 0; cur = ""; k = 0
    for (i = 1; i <= n; i++) {
        c = substr(sym, i, 1)
        if (depth == 0 && cur == "" && substr(sym, i, 8) == "operator" && substr(sym, i + 8, 1) !~ /[A-Za-z0-9_]/) break
        if (c == "<") depth++
        else if (c == ">") depth--
        else if (depth == 0 && c == "(") break
        else if (depth == 0 && c == " " && k == 0) { cur = ""; continue }
        if (depth == 0 && c == ":" && substr(sym, i + 1, 1) == ":") {
            comps[++k] = cur; cur = ""; i++; continue
        }
        cur = cur c
    }
    if (whole) comps[++k] = cur
    best = ""; q = ""
    for (j = 1; j <= k; j++) {
        c = comps[j]
        sub(/<.*$/, "", c)
        sub(/\[abi:[^]]*\]$/, "", c)
        q = q (j > 1 ? "::" : "") c
        if (q in declared) best = q
    }
    return best
}
FILENAME == ARGV[1] { declared[$1] = $2; next }
{
    if (!match($0, /^.*\.o:[0-9a-fA-F]* [TDBR] /)) next
    obj = substr($0, 1, RLENGTH); sub(/:[0-9a-fA-F]* [TDBR] $/, "", obj)
    sym = substr($0, RLENGTH + 1)
    src = obj; sub(/^.*\/CMakeFiles\/(engine|game)\.dir\//, "", src); sub(/\.o$/, "", src)
    def = layer_of(src)
    if (def == "") next
    cls = class_of(sym)
    if (cls == "") next
    decl = layer_of(declared[cls])
    if (!below(decl, def) && !below(def, decl)) next
    key = src SUBSEP cls
    if (!(key in seen)) { seen[key] = 1; order[++m] = key; first[key] = sym }
    count[key]++
    bad++
}
END {
    for (i = 1; i <= m; i++) {
        split(order[i], p, SUBSEP)
        printf "%s: defines %d member%s of %s, which %s declares (e.g. %s)\n", p[1], count[order[i]],
               count[order[i]] == 1 ? "" : "s", p[2], declared[p[2]], first[order[i]]
    }
    if (bad) {
        printf "check-layers: %d definition%s of a class from another layer; a body lives in the layer that declares its class\n", bad, bad == 1 ? "" : "s"
        exit 1
    }
}

' "$classes" - || exit 1
    echo "check-layers: every object defines only its own layer's classes"
}

if [[ "${1:-}" == "--objects" ]]; then
    [[ $# -eq 2 ]] || { echo "usage: $0 [--objects BUILD_DIR]" >&2; exit 2; }
    build="$(cd "$2" && pwd)"
    cd "$root"
    check_objects "$build"
    exit 0
fi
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
