#!/usr/bin/env bash
# Feeds scripts/check-layers.sh a small tree of its own, one including file at a time, and checks which
# includes it refuses and what it says of them. Argument: the check script.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts"
cp "$check" "$tree/scripts/check-layers.sh"

# The headers the cases include; none of them includes anything.
for header in game/core/Bus.h game/data/Store.h game/online/Client.h game/map/Map.h game/map/sub/Deep.h \
              game/shop/Pack.h game/shop/detail/Offer.h game/events/Quest.h game/level/Kitchen.h \
              game/boot/Boot.h game/GameInfo.h game/ui/Popup.h engine/core/Object.h engine/ui/Panel.h \
              engine/render/Painter.h; do
    mkdir -p "$(dirname "$tree/$header")"
    printf '#pragma once\n' > "$tree/$header"
done

# A table where shop and events share a rank, for the includes between two folders of one rank.
shared='engine;game/core;game/online;game/map;game/shop game/events;game/level;game/boot game;game/ui'

# table (default or shared) | including file | its text | expected outcome | a text the report must hold
cases=(
  'default|game/online/Sync.cpp|#include "ui/Popup.h"|fail|game/online/Sync.cpp:1: #include "ui/Popup.h"  (game/online (rank online) may not include game/ui (rank ui))'
  'default|game/level/Serve.cpp|#include "map/Map.h"|pass|'
  'default|game/map/Route.cpp|#include "core/Bus.h"
#include "level/Kitchen.h"|fail|game/map/Route.cpp:2: #include "level/Kitchen.h"  (game/map (rank map) may not include game/level (rank level))'
  'default|game/core/Keep.h|#include "data/Store.h"|fail|(game/core (rank core) may not include game/data (rank data))'
  'default|game/data/Load.cpp|#include "core/Bus.h"|pass|'
  'default|game/shop/Buy.cpp|#include "events/Quest.h"|fail|(game/shop (rank shop) may not include game/events (rank events))'
  'shared|game/shop/Buy.cpp|#include "events/Quest.h"|pass|'
  'shared|game/events/Claim.cpp|#include "shop/detail/Offer.h"|fail|(game/events may include game/shop (rank shop too) only through its top-level headers)'
  'shared|game/events/Claim.cpp|#include "shop/Pack.h"|pass|'
  'default|game/shop/Sell.cpp|#include "shop/detail/Offer.h"|pass|'
  'default|game/map/Back.cpp|#include "../level/Kitchen.h"|fail|game/map/Back.cpp:1: #include "../level/Kitchen.h"  (game/map (rank map) may not include game/level (rank level))'
  'default|game/level/sub/Look.cpp|#include "../../map/sub/Deep.h"|pass|'
  'default|game/map/sub/Near.cpp|#include "Deep.h"|pass|'
  'default|game/map/Title.cpp|#include "GameInfo.h"|fail|(game/map (rank map) may not include game/GameInfo.* (rank boot))'
  'default|game/boot/Start.cpp|#include "GameInfo.h"|pass|'
  'default|game/ui/About.cpp|#include "GameInfo.h"|pass|'
  'default|game/GameInfo.cpp|#include "ui/Popup.h"|fail|(game/GameInfo.* (rank boot) may not include game/ui (rank ui))'
  'default|engine/core/Hook.cpp|#include "core/Bus.h"|fail|engine/core/Hook.cpp:1: #include "core/Bus.h"  (the engine never includes the game)'
  'default|engine/core/Hook.cpp|#include "game/ui/Popup.h"|fail|(the engine never includes the game)'
  'default|engine/render/Draw.cpp|#include "engine/ui/Panel.h"|fail|(engine/platform and engine/render never include engine/ui)'
  'default|engine/core/Show.cpp|#include "engine/ui/Panel.h"|pass|'
  'default|engine/ui/Frame.cpp|#include "engine/render/Painter.h"|pass|'
  'default|game/core/Sys.cpp|#include <vector>
#include <SDL.h>
#include "nlohmann/json.hpp"
#  include "Missing.h"|pass|'
  'default|game/core/Wide.cpp|  #  include "ui/Popup.h"|fail|game/core/Wide.cpp:1: #  include "ui/Popup.h"  (game/core (rank core)'
  'default|game/extra/New.cpp|#include "core/Bus.h"|fail|(game/extra has no rank in the layer table)'
  'default|app/main.cpp|#include "ui/Popup.h"|pass|'
)

run() {
    local ranks="$1"
    shift
    if [[ "$ranks" == shared ]]; then
        GRILLMOOR_LAYER_RANKS="$shared" bash "$tree/scripts/check-layers.sh" "$@"
    else
        env -u GRILLMOOR_LAYER_RANKS bash "$tree/scripts/check-layers.sh" "$@"
    fi
}

failures=0
for entry in "${cases[@]}"; do
    ranks="${entry%%|*}"
    rest="${entry#*|}"
    file="${rest%%|*}"
    rest="${rest#*|}"
    code="${rest%%|*}"
    rest="${rest#*|}"
    expected="${rest%%|*}"
    text="${rest#*|}"
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "$code" > "$tree/$file"
    status=0
    report="$(run "$ranks" 2>&1)" || status=$?
    rm -f "$tree/$file"
    outcome=pass
    [[ $status -ne 0 ]] && outcome=fail
    if [[ "$outcome" != "$expected" ]]; then
        echo "FAIL $file ($ranks ranks): expected $expected, got $outcome (status $status): $report"
        failures=$((failures + 1))
    elif [[ -n "$text" && "$report" != *"$text"* ]]; then
        echo "FAIL $file: the report does not say '$text': $report"
        failures=$((failures + 1))
    else
        echo "ok   $file ($ranks ranks): $outcome"
    fi
done

# The summary counts the failing includes per folder pair and per header, most first, and fails too.
mkdir -p "$tree/game/map/more"
printf '#include "level/Kitchen.h"\n#include "ui/Popup.h"\n' > "$tree/game/map/A.cpp"
printf '#include "../../level/Kitchen.h"\n' > "$tree/game/map/more/B.cpp"
printf '#include "ui/Popup.h"\n#include "level/Kitchen.h"\n' > "$tree/game/online/C.cpp"
status=0
summary="$(run default --summary 2>&1)" || status=$?
expected_summary='failing includes per folder pair:
     2  game/map -> game/level
     1  game/map -> game/ui
     1  game/online -> game/level
     1  game/online -> game/ui
failing includes per included header:
     3  game/level/Kitchen.h
     2  game/ui/Popup.h
check-layers: 5 includes break the layer rules'
if [[ $status -ne 1 || "$summary" != "$expected_summary" ]]; then
    echo "FAIL --summary gave status $status and:"
    echo "$summary"
    failures=$((failures + 1))
else
    echo "ok   --summary"
fi

# A listed include still to be moved is tolerated while it holds; one that no longer holds fails, so
# the list only shrinks.
rm -f "$tree/game/map/A.cpp" "$tree/game/map/more/B.cpp" "$tree/game/online/C.cpp"
printf '#include "level/Kitchen.h"\n' > "$tree/game/map/A.cpp"
pending_case() {
    local name="$1" list="$2" expected="$3" text="$4" status=0 report
    printf '%s\n' "$list" > "$tree/pending.txt"
    report="$(GRILLMOOR_LAYER_PENDING="$tree/pending.txt" env -u GRILLMOOR_LAYER_RANKS bash "$tree/scripts/check-layers.sh" 2>&1)" || status=$?
    local outcome=pass
    [[ $status -ne 0 ]] && outcome=fail
    if [[ "$outcome" != "$expected" || "$report" != *"$text"* ]]; then
        echo "FAIL pending ($name): expected $expected with '$text', got $outcome: $report"
        failures=$((failures + 1))
    else
        echo "ok   pending ($name): $outcome"
    fi
}
pending_case listed '# still to move
include game/map/A.cpp -> game/level/Kitchen.h' pass 'check-layers: 1 include still pending'
pending_case unlisted 'include game/map/Other.cpp -> game/level/Kitchen.h' fail \
    'include game/map/Other.cpp -> game/level/Kitchen.h no longer holds: take it off'
pending_case 'listed for another header' 'include game/map/A.cpp -> game/ui/Popup.h' fail \
    'game/map/A.cpp:1: #include "level/Kitchen.h"'
rm -f "$tree/game/map/A.cpp"

exit $((failures > 0))
