#include "map/TopBarMap.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(TopBarMap);

// The map scene that draws these counters is not part of the game yet; the refreshes are counted so
// callers can be checked.
void TopBarMap::UpdateCoinsGemEffect() { ++coinGemUpdates; }
void TopBarMap::updateCoinGem() { ++coinGemUpdates; }
void TopBarMap::UpdateKey() { ++keyUpdates; }
void TopBarMap::UpdateCard() { ++cardUpdates; }
