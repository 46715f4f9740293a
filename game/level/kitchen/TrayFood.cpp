/*
 * Moves finished products out of a machine, at most one per tap, either to a customer or into a
 * dish waiting on a slot. A product is present while its entry in the machine's LstCoffee is
 * non-zero; taking it zeroes the entry, hides the matching object and clears isComplete. Upgrade
 * levels limit how many places and slots take part, and Rule describes a tap under the same limits
 * as data.
 */
#include "level/kitchen/TrayFood.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(TrayFood);

namespace {
// Reads the level afresh on each call; callers use it directly as the number of usable places or
// slots.
int ItemLevel(int item) { return StationUpgradeLevel(0, item).get(); }

// Hides product `place` of the machine and marks the machine as no longer complete.
void TakeProduct(ClockBase* clock, int place) {
    // FriedFood may be shorter than LstCoffee or hold empty entries, so hiding is optional, but
    // place must be a valid LstCoffee index for the write below.
    if (place < static_cast<int>(clock->FriedFood.size()) && clock->FriedFood[place])
        clock->FriedFood[place]->SetActive(false);
    clock->LstCoffee[place] = 0;
    clock->isComplete = false;
}
}  // namespace

void TrayFood::RestaurantAction() {
    const int count = ItemLevel(idItemCheckUpgrade);
    ItemClickBase::RestaurantAction();
    if (typeClick == TypeClickTrayFood::Serve) Serve(count);
    else MakeFood(count);
}

void TrayFood::Serve(int count) {
    // Bind runs before _clock is read, so the handle is taken after the machine has been bound.
    ClockBase* clock = _itemClick ? (_itemClick->Bind(), _itemClick->_clock.get()) : nullptr;
    if (!clock) return;
    // Level 3 on a machine with 2 entries gives min(3, 2) = 2 places to look at.
    const int places = std::min<int>(count, static_cast<int>(clock->LstCoffee.size()));
    for (int i = 0; i < places; ++i) {
        if (clock->LstCoffee[i] == 0) continue;
        // The flight starts at the product's own object, or at the machine when that place has
        // none.
        engine::Transform* from = i < static_cast<int>(clock->FriedFood.size()) && clock->FriedFood[i]
                                      ? clock->FriedFood[i]->transform()
                                      : clock->transform();
        // The callback keeps a handle instead of the raw pointer: if the machine is gone when it
        // runs, the product step is skipped and the sound still plays.
        engine::Handle<ClockBase> machine(clock);
        const std::string sound = "Sounds/" + NameSound;
        // The product is taken inside the callback, not here, so it stays on the machine for as
        // long as the callback has not run.
        KitchenLevel::ServeAuto(idFoodServe, from, [machine, i, sound] {
            if (ClockBase* c = machine.get()) TakeProduct(c, i);
            if (AudioManage::instance) AudioManage::instance->PlayEffectClip(sound);
        }, nullptr);
        return;
    }
}

void TrayFood::MakeFood(int count) {
    ClockBase* clock = _itemClick ? (_itemClick->Bind(), _itemClick->_clock.get()) : nullptr;
    if (!clock) return;
    const int places = std::min<int>(ItemLevel(idMachineUpgrade), static_cast<int>(clock->LstCoffee.size()));
    const int slots = std::min<int>(count, static_cast<int>(_storage.size()));
    // The two lists are matched by index, and the surplus of the longer one is ignored.
    const int pairs = static_cast<int>(std::min(lstIDFoodCheck.size(), lstIDFoodConfig.size()));
    for (int p = 0; p < places; ++p) {
        if (clock->LstCoffee[p] == 0) continue;
        for (int s = 0; s < slots; ++s) {
            StorageBase* slot = _storage[s].get();
            if (!slot || !slot->isFull) continue;
            for (int j = 0; j < pairs; ++j) {
                if (slot->IDFood != lstIDFoodCheck[j]) continue;
                // With check {5, 7} and config {15, 17}, a full slot whose IDFood is 7 is
                // initialised again with 17. If no slot matches, the product stays on the machine.
                slot->InitFoodStorage(lstIDFoodConfig[j]);
                if (AudioManage::instance) AudioManage::instance->PlayEffectClip("Sounds/" + NameSound);
                TakeProduct(clock, p);
                return;  // one product per tap
            }
        }
    }
}

bool TrayFood::ConfigureOwn(const engine::Json& props, std::string& error) {
    if (props.contains("typeClick")) {
        const auto& v = props["typeClick"];
        if (v == "MakeFood" || v == 0) typeClick = TypeClickTrayFood::MakeFood;
        else if (v == "Serve" || v == 1) typeClick = TypeClickTrayFood::Serve;
        else {
            error = "typeClick must be MakeFood or Serve";
            return false;
        }
    }
    return engine::ReadProp(props, "_storage", storagePaths_, error) &&
           engine::ReadProp(props, "idItemCheckUpgrade", idItemCheckUpgrade, error) &&
           engine::ReadProp(props, "idMachineUpgrade", idMachineUpgrade, error) &&
           engine::ReadProp(props, "lstIDFoodCheck", lstIDFoodCheck, error) &&
           engine::ReadProp(props, "lstIDFoodConfig", lstIDFoodConfig, error) &&
           engine::ReadProp(props, "idFoodServe", idFoodServe, error) &&
           engine::ReadProp(props, "NameSound", NameSound, error);
}

void TrayFood::BindOwn() {
    if (!storagePaths_.empty()) _storage = RequireAll<StorageBase>(storagePaths_);
}

StationRule TrayFood::Rule() const {
    const int count = ItemLevel(idItemCheckUpgrade);
    const int machine = KitchenLevel::StationIndex(_itemClick.get());
    if (typeClick == TypeClickTrayFood::Serve)
        return StationRule::Machine(StationRule::Kind::MachineServe, machine, count, idFoodServe);
    std::vector<std::pair<int, int>> changes;
    for (size_t j = 0; j < std::min(lstIDFoodCheck.size(), lstIDFoodConfig.size()); ++j)
        changes.emplace_back(lstIDFoodCheck[j], lstIDFoodConfig[j]);
    // Without slots the first index is -1 and the count passed below becomes 0.
    const int first = _storage.empty() ? -1 : KitchenLevel::StorageIndex(_storage.front().get());
    StationRule r = StationRule::Topping(first, first < 0 ? 0 : std::min<int>(count, static_cast<int>(_storage.size())),
                                         std::move(changes));
    r.machine = machine;
    ClockBase* clock = _itemClick ? _itemClick->_clock.get() : nullptr;
    const int places = clock ? std::min<int>(ItemLevel(idMachineUpgrade), static_cast<int>(clock->LstCoffee.size())) : 0;
    // One non-zero entry among the unlocked places is enough to be ready; without a clock places
    // is 0, so the loop never touches the null pointer.
    r.ready = false;
    for (int p = 0; p < places; ++p) r.ready = r.ready || clock->LstCoffee[static_cast<size_t>(p)] != 0;
    return r;
}
