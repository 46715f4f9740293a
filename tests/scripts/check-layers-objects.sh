#!/usr/bin/env bash
# Feeds scripts/check-layers.sh --objects a small tree whose objects define members in one layer or
# another, and checks which it refuses. Arguments: the C++ compiler and the check script.
set -euo pipefail
cxx="$1"
check="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/game/core" "$tree/game/level" "$tree/engine/ui" "$tree/engine/render"
cp "$check" "$tree/scripts/check-layers.sh"

cat > "$tree/game/core/Tally.h" <<'H'
#pragma once
// A core class whose bodies must stay in core.
struct Tally {
    static int Count();
    static int seen;
    int One() const { return 1; }
};
H
cat > "$tree/game/level/Stove.h" <<'H'
#pragma once
// A class of a middle tier, whose bodies stay in its own folder.
class Stove {
public:
    void Light();
};
H
cat > "$tree/engine/ui/Panel.h" <<'H'
#pragma once
namespace engine {
class Panel {
public:
    void Draw();
};
}  // namespace engine
H
cat > "$tree/engine/render/Painter.h" <<'H'
#pragma once
namespace engine {
struct Painter {
    static void Paint();
};
}  // namespace engine
H

# source | code | expected outcome | a text the report must hold
cases=(
  'game/core/Tally.cpp|#include "core/Tally.h"
int Tally::Count() { return 2; }|pass|'
  'game/ui/TallyBody.cpp|#include "core/Tally.h"
int Tally::Count() { return 2; }|fail|game/ui/TallyBody.cpp: defines 1 member of Tally, which game/core/Tally.h declares'
  'game/data/TallySeen.cpp|#include "core/Tally.h"
int Tally::seen = 0;|fail|game/data/TallySeen.cpp: defines 1 member of Tally'
  'game/map/UsesTally.cpp|#include "core/Tally.h"
int Twice(const Tally& t) { return 2 * t.One(); }|pass|'
  'game/map/TallyHook.cpp|#include "core/Tally.h"
namespace { struct TallyBodies : Tally { static int Count(); }; }
int TallyBodies::Count() { return 3; }
int (*installed)() = &TallyBodies::Count;|pass|'
  'game/level/Stove.cpp|#include "level/Stove.h"
void Stove::Light() {}|pass|'
  'game/shop/StoveBody.cpp|#include "level/Stove.h"
void Stove::Light() {}|fail|game/shop/StoveBody.cpp: defines 1 member of Stove, which game/level/Stove.h declares'
  'game/ui/StoveBody.cpp|#include "level/Stove.h"
void Stove::Light() {}|fail|game/ui/StoveBody.cpp: defines 1 member of Stove'
  'engine/render/PanelBody.cpp|#include "engine/ui/Panel.h"
void engine::Panel::Draw() {}|fail|engine/render/PanelBody.cpp: defines 1 member of engine::Panel'
  'engine/ui/PainterBody.cpp|#include "engine/render/Painter.h"
void engine::Painter::Paint() {}|fail|engine/ui/PainterBody.cpp: defines 1 member of engine::Painter'
  'engine/core/PanelBeside.cpp|#include "engine/ui/Panel.h"
void engine::Panel::Draw() {}|pass|'
  'game/ui/PainterInGame.cpp|#include "engine/render/Painter.h"
void engine::Painter::Paint() {}|fail|game/ui/PainterInGame.cpp: defines 1 member of engine::Painter'
  'game/map/AsksHint.cpp|int HintCount();
int Asks() { return HintCount(); }|fail|game/map/AsksHint.cpp: refers to 1 symbol only game/tutorial or higher defines (e.g. HintCount())'
  'game/boot/AsksHint.cpp|int HintCount();
int Asks() { return HintCount(); }|pass|'
  'game/tutorial/AsksHint.cpp|int HintCount();
int Asks() { return HintCount(); }|pass|'
  'engine/core/AsksGame.cpp|int HintCount();
int Asks() { return HintCount(); }|fail|engine/core/AsksGame.cpp: refers to 1 symbol only game/tutorial'
  'game/core/AsksEngine.cpp|int EngineTicks();
int Asks() { return EngineTicks(); }|pass|'
  'game/map/UsesItsOwnCopy.cpp|inline int Shared() { return 4; }
int Asks() { return Shared(); }|pass|'
)

# Objects that stand in every case's build: a tutorial body whose symbol a lower tier must not call,
# an engine one every tier may call, and an inline body a higher tier also carries.
fixtures=(
  'game/tutorial/Hint.cpp|int HintCount() { return 1; }
inline int Shared() { return 4; }
int Keep() { return Shared(); }'
  'engine/core/Ticks.cpp|int EngineTicks() { return 7; }'
)

failures=0
for entry in "${cases[@]}"; do
    source="${entry%%|*}"
    rest="${entry#*|}"
    code="${rest%%|*}"
    rest="${rest#*|}"
    expected="${rest%%|*}"
    text="${rest#*|}"
    build="$tree/build"
    rm -rf "$build"
    # Each game folder builds a library of its own (game_<folder>), the engine one.
    target="game_$(echo "$source" | cut -d/ -f2)"
    [[ "$source" == engine/* ]] && target="engine"
    object="$build/CMakeFiles/$target.dir/$source.o"
    mkdir -p "$(dirname "$tree/$source")" "$(dirname "$object")"
    printf '%s\n' "$code" > "$tree/$source"
    "$cxx" -std=c++20 -c -I"$tree" -I"$tree/game" "$tree/$source" -o "$object"
    for fixture in "${fixtures[@]}"; do
        fsource="${fixture%%|*}"
        [[ "$fsource" == "$source" ]] && continue
        ftarget="game_$(echo "$fsource" | cut -d/ -f2)"
        [[ "$fsource" == engine/* ]] && ftarget="engine"
        fobject="$build/CMakeFiles/$ftarget.dir/$fsource.o"
        mkdir -p "$(dirname "$tree/$fsource")" "$(dirname "$fobject")"
        printf '%s\n' "${fixture#*|}" > "$tree/$fsource"
        "$cxx" -std=c++20 -c "$tree/$fsource" -o "$fobject"
    done
    status=0
    report="$(bash "$tree/scripts/check-layers.sh" --objects "$build" 2>&1)" || status=$?
    rm -f "$tree/$source"
    for fixture in "${fixtures[@]}"; do rm -f "$tree/${fixture%%|*}"; done
    outcome=pass
    [[ $status -ne 0 ]] && outcome=fail
    if [[ "$outcome" != "$expected" ]]; then
        echo "FAIL $source: expected $expected, got $outcome (status $status): $report"
        failures=$((failures + 1))
    elif [[ -n "$text" && "$report" != *"$text"* ]]; then
        echo "FAIL $source: the report does not say '$text': $report"
        failures=$((failures + 1))
    else
        echo "ok   $source: $outcome"
    fi
done

# A build folder without the libraries' objects is a mistake of the caller, not a clean tree.
status=0
bash "$tree/scripts/check-layers.sh" --objects "$tree" >/dev/null 2>&1 || status=$?
if [[ $status -ne 2 ]]; then
    echo "FAIL a folder without objects gave status $status, not 2"
    failures=$((failures + 1))
fi
exit $((failures > 0))
