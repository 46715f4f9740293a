/*
 * Each time the object is enabled, compares its item's effect marker with the item's level; a
 * marker that lags may show the first effect object and is then brought up to the level.
 */
#include "upgrades/EffectUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "upgrades/DataItemUpgrade.h"

REGISTER_COMPONENT(EffectUpgrade);

bool EffectUpgrade::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"idItem", "LstUpgradeEffect"}, error) && engine::ReadProp(props, "idItem", idItem, error) &&
           engine::ReadProp(props, "LstUpgradeEffect", LstUpgradeEffect, error);
}

void EffectUpgrade::OnEnable() {
    if (idItem < 1 || idItem > 22) return;
    const int E = DataItemUpgrade::Effect(idItem);
    const int L = DataItemUpgrade::Level(idItem);
    if (E >= L) return;
    // With marker 1 and level 3 the effect shows; with marker 2 and level 3 nothing shows, yet the
    // marker still moves on below.
    if (E == 1 && L >= 2 && !LstUpgradeEffect.empty()) {
        if (engine::Transform* first = transform()->Find(LstUpgradeEffect.front())) first->gameObject()->SetActive(true);
        else engine::Log::Warning("EffectUpgrade: " + gameObject()->name() + " has no effect object " + LstUpgradeEffect.front());
    }
    DataItemUpgrade::OnUpgradeEffect(idItem, L);
}
