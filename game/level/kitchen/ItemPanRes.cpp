/*
 * Moves finished food from a pan or machine onto the plates listed for it, and describes that same
 * behaviour as a StationRule. A tap is settled in a fixed order: start the linked machine, trash
 * burnt food, then take finished food. How many plates take part depends on an upgrade level, read
 * afresh on each call.
 */
#include "level/kitchen/ItemPanRes.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemPanRes);

bool ItemPanRes::ConfigureOwn(const engine::Json& props, std::string& error) {
    return engine::ReadProp(props, "_lstStorage", storagePaths_, error) &&
           engine::ReadProp(props, "idItemCheckUpgrade", idItemCheckUpgrade, error) &&
           engine::ReadProp(props, "idFoodConfig", idFoodConfig, error);
}

void ItemPanRes::BindOwn() {
    if (!storagePaths_.empty()) _lstStorage = RequireAll<StorageBase>(storagePaths_);
}

int ItemPanRes::PlatesInUse() const {
    DataManager* data = DataManager::GetInstance();
    const int level = data ? data->GetItemUpgradeData(GameSetting::IDRestaurant, idItemCheckUpgrade) : 1;
    // Three limits apply: level 5 with two plates listed gives 2, and with four listed gives 3.
    // Without a DataManager the level is 1.
    return std::min<int>(std::min(level, 3), static_cast<int>(_lstStorage.size()));
}

// The caller must have checked `_clock`. GetFood runs once for each plate filled, and not at all
// when every plate in use is full, so the food then stays in the pan.
void ItemPanRes::TakeFood(bool all) {
    const int n = PlatesInUse();
    for (int i = 0; i < n; ++i) {
        StorageBase* plate = _lstStorage[static_cast<size_t>(i)].get();
        if (!plate || plate->isFull) continue;
        _clock->GetFood();
        plate->InitFoodStorage(idFoodConfig);
        plate->isFull = true;
        plate->IDFood = idFoodConfig;
        if (!all) return;
    }
}

void ItemPanRes::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    Bind();
    // Relies on the enum order: every value up to PAN6 is treated as a pan, so a new non-pan type
    // must be placed after it.
    const bool pan = TypePos <= TypeMovePos::PAN6;
    if (!pan && TypePos != TypeMovePos::PANCREAM && TypePos != TypeMovePos::MACHINE4) return;
    if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
    if (!_clock) return;
    if (TypePos == TypeMovePos::MACHINE4 && _itemClick) {
        _itemClick->Bind();
        ClockBase* machine = _itemClick->_clock.get();
        // The tap starts the linked machine only when it is off and this station has nothing to
        // trash or collect. Returning here keeps one tap from doing two things.
        if (machine && !machine->gameObject()->activeSelf() && !_clock->Burn && !_clock->isComplete) {
            machine->gameObject()->SetActive(true);
            return;
        }
    }
    if (_clock->Burn) {
        PanTapTrash(nullptr);
        return;
    }
    // A pan fills one plate, while PANCREAM and MACHINE4 fill every empty plate in use.
    if (_clock->isComplete) TakeFood(!pan);
}

// Repeats the type test and machine condition of RestaurantAction. Change both together, or the
// rule will describe a tap that does something else.
StationRule ItemPanRes::Rule() const {
    const bool pan = TypePos <= TypeMovePos::PAN6;
    if (!pan && TypePos != TypeMovePos::PANCREAM && TypePos != TypeMovePos::MACHINE4) return {};
    if (TypePos == TypeMovePos::MACHINE4 && _itemClick && _clock) {
        ClockBase* machine = _itemClick->_clock.get();
        if (machine && !machine->gameObject()->activeSelf() && !_clock->Burn && !_clock->isComplete)
            return StationRule::Machine(StationRule::Kind::MachineStart, KitchenLevel::StationIndex(_itemClick.get()), 0,
                                        idFoodConfig);
    }
    const int first = _lstStorage.empty() ? -1 : KitchenLevel::StorageIndex(_lstStorage.front().get());
    return StationRule::Pan(first, first < 0 ? 0 : PlatesInUse(), idFoodConfig);
}
