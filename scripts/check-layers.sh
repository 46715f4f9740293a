#!/usr/bin/env bash
# Fails when a file includes one of a higher rank, naming each file, line and include.
# The ranks are the table below, lowest first. A file's layer is its first folder under game/ (the
# files directly in game/ are the layer "game"), or the engine. A file may include only files of its
# own rank or lower; between two different folders of one rank, only through the other folder's
# public headers, the .h files directly in its top level (not in its subfolders). Besides:
#   engine/                        never includes game/
#   engine/platform, engine/render never include engine/ui
# A game folder the table does not rank fails until it is given a rank.
# GRILLMOOR_LAYER_RANKS replaces the table (same form, ranks split by newlines or ";").
# scripts/layers-pending.txt, when present, lists what is still to be moved ("include FILE -> HEADER",
# "refers SOURCE -> LAYER"): each is tolerated while it holds and must leave the list once it does not.
# With --summary, it prints the failing includes counted per (from folder -> to folder) pair and per
# included header instead of each line, most first.
# With --objects BUILD (a configured and built tree), it checks the build's object files instead: a
# member of a class is defined only in a layer of the rank whose header declares the class, so no
# layer carries the bodies of a lower or higher one. engine/platform, engine/render < engine/ui, and
# the other engine folders sit beside both. It also fails on an object that refers to a symbol only
# objects of higher layers define, which catches a body declared low and defined high.
# An include is resolved as the build resolves it: "engine/..." is the engine, "core/...",
# "data/..." and every other first folder of game/ are the game, and a bare name that lies beside
# the including file or in game/ is that file. Everything else (system and library headers) is
# outside the rules.
set -euo pipefail

# The ranks, lowest first: one line a rank, the name of a rank is its first folder's last part.
# Folders on one line share the rank; "game" is the files directly in game/ (GameInfo.*).
default_ranks='
engine
game/core
game/data
game/effects
game/online
game/map
game/features
game/shop
game/events
game/social
game/upgrades
game/level
game/tutorial
game/boot game
game/ui
'
ranks="${GRILLMOOR_LAYER_RANKS:-$default_ranks}"
ranks="${ranks//;/$'\n'}"
export LAYER_RANKS="$ranks"
# What is still to be moved (see read_pending); GRILLMOOR_LAYER_PENDING names another list, "" none.
export LAYER_PENDING="${GRILLMOOR_LAYER_PENDING-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/layers-pending.txt}"
[[ -f "$LAYER_PENDING" ]] || LAYER_PENDING=""

# awk functions both checks share: the layer and the rank of a tree path, from the table.
rank_functions='
function read_ranks(text,   lines, n, i, k, f, nf, folders, name) {
    n = split(text, lines, "\n")
    k = 0
    for (i = 1; i <= n; i++) {
        nf = split(lines[i], folders, " ")
        if (nf == 0) continue
        k++
        name = folders[1]; sub(/^.*\//, "", name)
        rank_name[k] = name
        for (f = 1; f <= nf; f++) rank_of[folders[f]] = k
    }
}
# The layer of a tree path: "engine", "game/<folder>", "game" for the files directly in game/, or "".
function layer_of(path,   l) {
    if (path ~ /^engine\//) return "engine"
    if (path !~ /^game\//) return ""
    if (path !~ /^game\/[^\/]*\//) return "game"
    l = path; sub(/^game\//, "", l); sub(/\/.*$/, "", l)
    return "game/" l
}
function rank(layer) { return layer in rank_of ? rank_of[layer] : 0 }
# The layer of the source of an object: one of the three engine layers, or a ranked game folder.
function object_layer(path,   l) {
    if (path ~ /^engine\/(platform|render)\//) return "engine-low"
    if (path ~ /^engine\/ui\//) return "engine-ui"
    l = layer_of(path)
    return l == "engine" || rank(l) > 0 ? l : ""
}
# Whether one layer lies below the other: the other engine folders sit beside both engine layers,
# and the folders of one rank beside one another.
function below(low, high) {
    if (low == "engine-low") return high == "engine-ui" || high !~ /^engine/
    if (low ~ /^engine/) return high !~ /^engine/
    if (high ~ /^engine/) return 0
    return rank(low) < rank(high)
}
# The pending list: lines "KIND FROM -> TO" (kind "include" or "refers") still to be moved, each
# tolerated while it holds; one that no longer holds must leave the list, so the list only shrinks.
function read_pending(kind,   path, line, n, parts) {
    path = ENVIRON["LAYER_PENDING"]
    if (path == "") return
    while ((getline line < path) > 0) {
        sub(/#.*/, "", line)
        n = split(line, parts, " ")
        if (n == 4 && parts[1] == kind && parts[3] == "->") pending[parts[2] " -> " parts[4]] = 1
    }
    close(path)
}
function report_pending(kind,   k, stale) {
    stale = 0
    for (k in pending) if (!(k in held)) {
        printf "%s %s no longer holds: take it off %s\n", kind, k, ENVIRON["LAYER_PENDING"]
        stale++
    }
    if (known) printf "check-layers: %d %s%s still pending (%s)\n", known, kind, known == 1 ? "" : "s", ENVIRON["LAYER_PENDING"]
    return stale
}
'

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
# The object folders of the engine's and the game's libraries (game, or one game_<folder> a folder).
library_dirs() {
    find "$1/CMakeFiles" -mindepth 1 -maxdepth 1 -type d \( -name engine.dir -o -name game.dir -o -name 'game_*.dir' \) \
        -print0 2>/dev/null || true
}

defined_symbols() {
    local build="$1" out
    out="$(mktemp -d)"
    # An object whose source is gone (a moved file) is left over from an earlier build.
    library_dirs "$build" | xargs -0 -r -I{} find {} -name '*.o' |
        while IFS= read -r object; do
            source="${object#*/CMakeFiles/*.dir/}"
            [[ -f "$root/${source%.o}" ]] && printf '%s\0' "$object"
        done | xargs -0 -r -n 8 -P 4 sh -c 'nm -C -A --defined-only "$@" > "$0/$$.txt"' "$out"
    cat "$out"/*.txt 2>/dev/null || true
    rm -rf "$out"
}

check_objects() {
    local build="$1"
    if [[ -z "$(library_dirs "$build" | tr -d '\0')" ]]; then
        echo "check-layers: $build holds no built engine or game objects" >&2
        exit 2
    fi
    classes="$(mktemp)"
    trap 'rm -f "$classes"' EXIT
    declared_classes > "$classes"
    defined_symbols "$build" | awk -F'\t' "$rank_functions"'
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
BEGIN { read_ranks(ENVIRON["LAYER_RANKS"]) }
FILENAME == ARGV[1] { declared[$1] = $2; next }
{
    if (!match($0, /^.*\.o:[0-9a-fA-F]* [TDBR] /)) next
    obj = substr($0, 1, RLENGTH); sub(/:[0-9a-fA-F]* [TDBR] $/, "", obj)
    sym = substr($0, RLENGTH + 1)
    src = obj; sub(/^.*\/CMakeFiles\/(engine|game|game_[a-z]+)\.dir\//, "", src); sub(/\.o$/, "", src)
    def = object_layer(src)
    if (def == "") next
    cls = class_of(sym)
    if (cls == "") next
    decl = object_layer(declared[cls])
    if (decl == "") next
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
    check_references "$build"
}

# Every external symbol of the build's engine and game objects, mangled: "object: [address] TYPE name".
all_symbols() {
    local build="$1" out
    out="$(mktemp -d)"
    library_dirs "$build" | xargs -0 -r -I{} find {} -name '*.o' |
        while IFS= read -r object; do
            source="${object#*/CMakeFiles/*.dir/}"
            [[ -f "$root/${source%.o}" ]] && printf '%s\0' "$object"
        done | xargs -0 -r -n 8 -P 4 sh -c 'nm -A -g "$@" > "$0/$$.txt"' "$out"
    cat "$out"/*.txt 2>/dev/null || true
    rm -rf "$out"
}

# What an include check cannot see: an object that calls or reads a symbol only a higher layer
# defines (a declaration written by hand, or a function declared low and defined high).
check_references() {
    local build="$1" found status=0
    found="$(mktemp)"
    all_symbols "$build" | awk "$rank_functions"'
BEGIN { read_ranks(ENVIRON["LAYER_RANKS"]); read_pending("refers") }
{
    # "object:ADDRESS TYPE name" or, undefined, "object: U name".
    obj = $1; sub(/:[0-9a-fA-F]*$/, "", obj)
    src = obj; sub(/^.*\/CMakeFiles\/(engine|game|game_[a-z]+)\.dir\//, "", src); sub(/\.o$/, "", src)
    layer = object_layer(src)
    if (layer == "") next
    if (NF == 3 && $2 == "U") { refs[++r] = layer SUBSEP src SUBSEP $3; next }
    if (NF == 3 && $2 ~ /^[TDBRVWu]$/) {
        sym = $3
        if (!(sym in lowest) || below(layer, lowest[sym])) lowest[sym] = layer
        definers[sym] = definers[sym] " " layer
    }
}
END {
    for (i = 1; i <= r; i++) {
        split(refs[i], p, SUBSEP)
        sym = p[3]
        if (!(sym in lowest)) continue
        # Referred to from below every layer that defines it.
        n = split(definers[sym], ls, " ")
        up = 1
        for (j = 1; j <= n; j++) if (!below(p[1], ls[j])) { up = 0; break }
        if (!up) continue
        if ((p[2] " -> " lowest[sym]) in pending) { if (!((p[2] " -> " lowest[sym]) in held)) known++; held[p[2] " -> " lowest[sym]] = 1; continue }
        key = p[2] SUBSEP lowest[sym]
        if (!(key in seen)) { seen[key] = 1; order[++m] = key; example[key] = sym }
        count[key]++
        bad++
    }
    for (i = 1; i <= m; i++) {
        split(order[i], p, SUBSEP)
        printf "%s: refers to %d symbol%s only %s or higher defines (e.g. %s)\n", p[1], count[order[i]],
               count[order[i]] == 1 ? "" : "s", p[2], example[order[i]]
    }
    if (report_pending("refers")) bad++
    if (bad) {
        printf "check-layers: %d reference%s to a higher layer'"'"'s symbols\n", bad, bad == 1 ? "" : "s"
        exit 1
    }
}
' > "$found" || status=$?
    # The examples read as the source names them.
    c++filt < "$found"
    rm -f "$found"
    [[ $status -eq 0 ]] || exit 1
    echo "check-layers: no object refers to a higher layer's symbols"
}

summary=0
case "${1:-}" in
    --objects)
        [[ $# -eq 2 ]] || { echo "usage: $0 [--summary | --objects BUILD_DIR]" >&2; exit 2; }
        build="$(cd "$2" && pwd)"
        cd "$root"
        check_objects "$build"
        exit 0 ;;
    --summary) summary=1 ;;
    "") ;;
    *) echo "usage: $0 [--summary | --objects BUILD_DIR]" >&2; exit 2 ;;
esac
cd "$root"

# The first folders of game/, which are also include prefixes.
game_dirs=" $(find game -mindepth 1 -maxdepth 1 -type d -printf '%f ') game "

# file:line:text of every include of the engine and the game.
includes() {
    grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
        '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' engine game 2>/dev/null || true
}

# Every file of the tree first, then the includes.
{ find engine game -type f -printf 'FILE %p\n'; includes; } |
    awk -v game_dirs="$game_dirs" -v summary="$summary" "$rank_functions"'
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
# A public header of a layer: a .h file directly in its folder.
function public_header(layer, target,   rest) {
    if (target !~ /\.h$/ || index(target, layer "/") != 1) return 0
    rest = substr(target, length(layer) + 2)
    return rest !~ /\//
}
function named(layer) { return layer == "game" ? "game/GameInfo.*" : layer }
# The rule an include breaks, or "".
function broken(file, from, target,   to, r, s) {
    to = layer_of(target)
    if (from == "engine") {
        if (to != "engine" && to != "") return "the engine never includes the game"
        if (file ~ /^engine\/(platform|render)\// && target ~ /^engine\/ui\//)
            return "engine/platform and engine/render never include engine/ui"
        return ""
    }
    r = rank(from)
    if (r == 0) return named(from) " has no rank in the layer table"
    if (to == "" || to == from) return ""
    s = rank(to)
    if (s == 0) return named(to) " has no rank in the layer table"
    if (s > r) return named(from) " (rank " rank_name[r] ") may not include " named(to) " (rank " rank_name[s] ")"
    if (s == r && !public_header(to, target))
        return named(from) " may include " named(to) " (rank " rank_name[s] " too) only through its top-level headers"
    return ""
}
BEGIN { read_ranks(ENVIRON["LAYER_RANKS"]); read_pending("include") }
/^FILE / { files[substr($0, 6)] = 1; next }
{
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    inc = text
    sub(/^[^"<]*["<]/, "", inc)
    sub(/[">].*$/, "", inc)
    from = layer_of(file)
    if (from == "") next
    target = target_of(file, inc)
    if (target == "") next
    why = broken(file, from, target)
    if (why == "") next
    if (!summary && ((file " -> " target) in pending)) { held[file " -> " target] = 1; known++; next }
    bad++
    if (summary) {
        pairs[named(from) " -> " named(layer_of(target))]++
        headers[target]++
        next
    }
    gsub(/^[[:space:]]+|[[:space:]]+$/, "", text)
    printf "%s:%s: %s  (%s)\n", file, line, text, why
}
END {
    if (summary && bad) {
        print "failing includes per folder pair:"
        for (p in pairs) printf "%6d  %s\n", pairs[p], p | "sort -k1,1nr -k2"
        close("sort -k1,1nr -k2")
        print "failing includes per included header:"
        for (h in headers) printf "%6d  %s\n", headers[h], h | "sort -k1,1nr -k2"
        close("sort -k1,1nr -k2")
    }
    if (!summary && report_pending("include")) bad++
    if (bad) {
        printf "check-layers: %d include%s break the layer rules\n", bad, bad == 1 ? "" : "s"
        exit 1
    }
}
' || exit 1
echo "check-layers: the layers hold"
