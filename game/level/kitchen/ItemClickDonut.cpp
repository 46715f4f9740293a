/*
 * Runs restaurant 1's stations by TypePos: one switch carries out the tap, and Rule() describes
 * the same tap for the bot. The dough starts a pan, a done pan puts dish 2 into a storage slot,
 * and a topping rewrites the dish id of a slot in place. PanCount and StorageCount are read at
 * each call, so an upgrade widens the ranges of tap and rule together.
 */
#include "level/kitchen/ItemClickDonut.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemClickDonut);

namespace {
constexpr int DrinkId = 1;
constexpr int PlainDonutId = 2;

// Level 1 gives two pans and any other value four, counted from FirstPan: stations 1 and 2, or 1
// to 4.
int PanCount() { return GameSettingStations::Pan_Donut_Up.get() == 1 ? 2 : 4; }
int StorageCount() { return GameSettingStations::Res1_Storage_Up.get() == 1 ? 2 : 4; }

void ClickRecycleBin() { KitchenLevel::ClickRecycleBin(ItemClickDonut::RecycleBin); }
}  // namespace

StationRule ItemClickDonut::Rule() const {
    auto topping = [](std::vector<std::pair<int, int>> changes) {
        return StationRule::Topping(FirstStorage, StorageCount(), std::move(changes));
    };
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3:
        case TypeMovePos::PAN4: return StationRule::Pan(FirstStorage, StorageCount(), PlainDonutId);
        case TypeMovePos::POINT1: return StationRule::Ingredient(FirstPan, PanCount());
        // Paired toppings go on in either order: dish 2 becomes 4 here and then 6 at POINT7, or 8
        // at POINT7 and then 6 here. POINT8 and POINT9 meet at dish 5 in the same way.
        case TypeMovePos::POINT6: return topping({{8, 6}, {2, 4}});
        case TypeMovePos::POINT7: return topping({{4, 6}, {2, 8}});
        case TypeMovePos::POINT8: return topping({{7, 5}, {2, 3}});
        case TypeMovePos::POINT9: return topping({{3, 5}, {2, 7}});
        case TypeMovePos::POINT10:
            return StationRule::Drink(GameSettingStations::DonutMachine_Juice_Up.get(), DrinkId);
        default: return {};
    }
}

void ItemClickDonut::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3:
        case TypeMovePos::PAN4:
            if (!_clock) return;
            // Burn is tested first, so a pan with both flags set is trashed and not stored. With
            // neither flag set the tap gives only the press feedback.
            if (_clock->Burn) PanTapTrash(ClickRecycleBin);
            else if (_clock->isComplete) GetDonut();
            return;
        case TypeMovePos::POINT1:
            OpenPanDonut();
            return;
        // These pairs repeat the ones in Rule(); change both together, or the bot would expect a
        // dish the tap does not make.
        case TypeMovePos::POINT6: ToppingTap({{8, 6}, {2, 4}}); return;
        case TypeMovePos::POINT7: ToppingTap({{4, 6}, {2, 8}}); return;
        case TypeMovePos::POINT8: ToppingTap({{7, 5}, {2, 3}}); return;
        case TypeMovePos::POINT9: ToppingTap({{3, 5}, {2, 7}}); return;
        case TypeMovePos::POINT10: ServeDrink(); return;
        default: return;
    }
}

void ItemClickDonut::OpenPanDonut() {
    if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
    // Marked at once so a second dough tap in the same frame picks the next pan.
    if (ClockBase* clock = StartFirstFreePan(FirstPan, PanCount())) clock->isNull = true;
}

void ItemClickDonut::GetDonut() { TakeToStorage(FirstStorage, StorageCount(), PlainDonutId); }

void ItemClickDonut::ToppingTap(std::initializer_list<std::pair<int, int>> sourceToTarget) {
    if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
    const int count = StorageCount();
    // The lowest slot wins over the order of the pairs: with {8, 6}, {2, 4}, a 2 in slot 0 and an
    // 8 in slot 1, slot 0 becomes 4 and slot 1 waits for another tap.
    for (int i = FirstStorage; i < FirstStorage + count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || !slot->isFull) continue;
        for (auto [source, target] : sourceToTarget)
            if (slot->IDFood == source) {
                slot->InitFoodStorage(target);
                return;
            }
    }
}

void ItemClickDonut::ServeDrink() {
    const int cups = std::min<int>(GameSettingStations::DonutMachine_Juice_Up.get(), static_cast<int>(Lstclock.size()));
    for (int i = 0; i < cups; ++i) {
        ClockBase* cup = Lstclock[i].get();
        if (!cup || !cup->isComplete) continue;
        // The callback holds a handle and resolves it when it runs, so it does nothing for a cup
        // that is gone by then.
        engine::Handle<ClockBase> cupHandle(cup);
        engine::Transform* from = cup->item ? cup->item->transform() : cup->transform();
        KitchenLevel::ServeAuto(DrinkId, from, [cupHandle] {
            if (AudioManage::instance) AudioManage::instance->PlayGetDrink();
            ClockBase* c = cupHandle.get();
            if (!c) return;
            c->gameObject()->SetActive(true);
            if (c->ImgProduct) c->ImgProduct->gameObject()->SetActive(false);
        }, nullptr);
        return;
    }
}
