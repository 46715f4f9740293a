/*
 * Shows donuts by handing ID - 1 to a composer that stays with the slot, and resets that composer
 * when the slot empties.
 */
#include "level/kitchen/StorageRes1.h"

#include "engine/core/Registry.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "core/state/GameSetting.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(StorageRes1);

namespace {
constexpr int RecycleBin = 10;

void ClickRecycleBin() { KitchenLevel::ClickRecycleBin(RecycleBin); }
}  // namespace

// The caller's callback is dropped and the bin's click takes its place; the base runs it only on a
// throw-away, before the slot is cleared.
void StorageRes1::CheckRemoveFood(std::function<void()>) { StorageBase::CheckRemoveFood(ClickRecycleBin); }

void StorageRes1::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    ConfigFoodBase* composer = _configFood.get();
    // Only ids 2 and 6 switch the composer on; the other ids rely on it being active already.
    if (composer && (ID == 2 || ID == 6)) composer->gameObject()->SetActive(true);
    if (composer && ID >= 2 && ID <= 9) composer->SetFood(ID - 1);
    if (composer) GameSetting::AnimFood(composer->gameObject(), 0.f);
}

void StorageRes1::ServerDone() {
    StorageBase::ServerDone();
    if (_configFood) _configFood->ResetFood();
}
