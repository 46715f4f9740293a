#include "map/TopBarMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(TopBarMap);

void TopBarMap::Awake() {
    const std::pair<const char*, engine::Handle<engine::GameObject>*> icons[] = {
        {"Heart", &imgHeart}, {"Coins", &imgCoins}, {"Gems", &imgGems}};
    for (auto [path, icon] : icons)
        if (engine::Transform* t = transform()->Find(path)) *icon = engine::Handle<engine::GameObject>(t->gameObject());
}

// The map scene that draws these counters is not part of the game yet; the refreshes are counted so
// callers can be checked.
void TopBarMap::UpdateCoinsGemEffect() { ++coinGemUpdates; }
void TopBarMap::updateCoinGem() { ++coinGemUpdates; }
void TopBarMap::UpdateKey() { ++keyUpdates; }
void TopBarMap::UpdateCard() { ++cardUpdates; }
void TopBarMap::UpdateHeart() { ++heartUpdates; }
