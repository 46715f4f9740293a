/*
 * Handles taps on restaurant 6's stations and describes them as rules, with the dish numbers and
 * topping tables repeated in both places. Bread and eggs go from pan to plate through the shared
 * helpers, while meat and cakes wait in the lists of their machines' clocks. A cake is tracked
 * twice under one index k: as entry k of the cake machine's LstCoffee and as storage cup
 * FirstCakeCup + k. Cream changes only the dish in the cup, so CakeCounter asks the cup what to
 * serve and then clears both records.
 */
#include "level/kitchen/ItemClickRes6.h"

#include <algorithm>

#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemClickRes6);

using G = GameSettingStations;

namespace {
AudioManage* Audio() { return AudioManage::instance.get(); }
}  // namespace

void ItemClickRes6::CheckPanBread() { StartPan(FirstBreadPan, G::Res6_BreadPan_Up.get()); }
void ItemClickRes6::CheckPanEgg() { StartPan(FirstEggPan, G::Res6_EggPan_Up.get()); }
void ItemClickRes6::GetBread() { TakeOntoPlate(FirstBreadPlate, G::Res6_PlateBread_Up.get(), 2); }
void ItemClickRes6::GetEgg() { TakeOntoPlate(FirstEggPlate, G::Res6_PlateEgg_Up.get(), 6); }

// Here k is the cake's index from 0, not a storage number: k = 2 clears storage 8. A cup that is
// absent or already empty is left alone.
void ItemClickRes6::ClearCakeCup(int k) {
    StorageBase* cup = KitchenLevel::Storage(FirstCakeCup + k);
    if (cup && cup->isFull) cup->ServerDone();
}

// Takes cake k off the machine's side only; whoever serves the cake must also call ClearCakeCup
// with the same k. An index outside the list does nothing.
void ItemClickRes6::ClearCakeProduct(int k) {
    ClockBase* clock = StationClock(CakeMachine);
    if (!clock || k < 0 || static_cast<size_t>(k) >= clock->LstCoffee.size()) return;
    clock->LstCoffee[static_cast<size_t>(k)] = 0;
    // FriedFood is checked on its own because it may be shorter than LstCoffee or hold an empty
    // handle.
    if (static_cast<size_t>(k) < clock->FriedFood.size() && clock->FriedFood[static_cast<size_t>(k)])
        clock->FriedFood[static_cast<size_t>(k)]->SetActive(false);
    // With one portion gone the batch no longer counts as complete, even if other cakes still
    // wait.
    clock->isComplete = false;
}

// Uses at most one portion per tap. With LstCoffee {0, 1, 1} and plain bread 2 on a plate, entry 0
// is skipped, the bread becomes 4 and the list ends as {0, 0, 1}.
void ItemClickRes6::MeatOntoBread() {
    ClockBase* machine = StationClock(MeatMachine);
    if (!machine) return;
    // The smaller of level and list length keeps the index inside LstCoffee; a level of 0 leaves
    // nothing to try.
    const int n = std::min<int>(G::Res6_FoodCook_Up.get(), static_cast<int>(machine->LstCoffee.size()));
    for (int k = 0; k < n; ++k) {
        if (machine->LstCoffee[static_cast<size_t>(k)] == 0) continue;
        if (Audio()) Audio()->PlayGetPlate();
        // The bread is changed before the meat is removed. If no plate can take meat, the method
        // leaves here and the portion stays on the machine.
        if (!ToppingOnPlates(FirstBreadPlate, G::Res6_PlateBread_Up.get(), {{3, 5}, {2, 4}})) return;
        if (static_cast<size_t>(k) < machine->FriedFood.size() && machine->FriedFood[static_cast<size_t>(k)])
            machine->FriedFood[static_cast<size_t>(k)]->SetActive(false);
        machine->LstCoffee[static_cast<size_t>(k)] = 0;
        machine->isComplete = false;
        return;
    }
}

// Goes on to the next cake when nobody takes the current one, because cakes can differ. If cup 0
// holds creamed dish 11 that no one wants and cup 1 holds plain 10 that someone does, the second
// cake is served.
void ItemClickRes6::CakeCounter() {
    ClockBase* clock = StationClock(CakeMachine);
    if (!clock) return;
    const int n = std::min<int>(G::Res6_CakeMachine_Up.get(), static_cast<int>(clock->LstCoffee.size()));
    for (int k = 0; k < n; ++k) {
        if (clock->LstCoffee[static_cast<size_t>(k)] == 0) continue;
        // The cup holds what the cake has become: a creamed cake leaves as the creamed dish.
        StorageBase* cup = KitchenLevel::Storage(FirstCakeCup + k);
        // A cake whose cup is absent or not full counts as plain dish 10.
        const int dish = cup && cup->isFull ? cup->IDFood : 10;
        engine::GameObject* product =
            static_cast<size_t>(k) < clock->FriedFood.size() ? clock->FriedFood[static_cast<size_t>(k)].get() : nullptr;
        // The callback writes to this local by reference, so the loop depends on ServeAuto calling
        // it before returning. Without the flag, one tap could hand out several cakes.
        bool served = false;
        KitchenLevel::ServeAuto(dish, product ? product->transform() : clock->transform(), [k, &served] {
            served = true;
            if (Audio()) Audio()->PlayGetDrink();
            ClearCakeProduct(k);
            ClearCakeCup(k);
        }, nullptr);
        if (served) return;
    }
}

void ItemClickRes6::Cream(int id) {
    if (Audio()) Audio()->PlayGetGlass();
    // Only plain cake 10 is a key, so a cup already turned into 11 or 12 cannot get a second
    // cream.
    ToppingOnPlates(FirstCakeCup, G::Res6_CakeMachine_Up.get(), {{10, id}});
}

void ItemClickRes6::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    // The sound comes first, so it is heard even when no plate can take the topping.
    auto topping = [](int first, int n, const std::map<int, int>& table) {
        if (Audio()) Audio()->PlayGetPlate();
        ToppingOnPlates(first, n, table);
    };
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: PanTap([this] { GetBread(); }); return;
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6: PanTap([this] { GetEgg(); }); return;
    case TypeMovePos::POINT1: CheckPanBread(); return;
    case TypeMovePos::POINT4: CheckPanEgg(); return;
    // Bread dishes run from 2 to 5: this topping adds one and meat adds two, so 2, 3, 5 and 2, 4,
    // 5 are both valid paths. Eggs do the same from 6 to 9.
    case TypeMovePos::POINT2: topping(FirstBreadPlate, G::Res6_PlateBread_Up.get(), {{4, 5}, {2, 3}}); return;
    case TypeMovePos::POINT5: topping(FirstEggPlate, G::Res6_PlateEgg_Up.get(), {{8, 9}, {6, 7}}); return;
    case TypeMovePos::POINT6: topping(FirstEggPlate, G::Res6_PlateEgg_Up.get(), {{7, 9}, {6, 8}}); return;
    case TypeMovePos::POINT3: MachineStart(MeatMachine); return;
    case TypeMovePos::POINT11: MeatOntoBread(); return;
    case TypeMovePos::POINT7: DrinkCounter(G::Res6_JuiceMachine_Up.get(), true); return;
    // Starting the cake machine means switching on its clock's object; one that is already active
    // is left as it is, so a repeated tap does not restart it.
    case TypeMovePos::POINT9:
        if (Audio()) Audio()->PlayGetPlate();
        Bind();
        if (_clock && !_clock->gameObject()->activeSelf()) _clock->gameObject()->SetActive(true);
        return;
    case TypeMovePos::POINT10: CakeCounter(); return;
    case TypeMovePos::POINT12: Cream(11); return;
    case TypeMovePos::POINT13: Cream(12); return;
    default: return;
    }
}

StationRule ItemClickRes6::Rule() const {
    const int bread = std::clamp(G::Res6_PlateBread_Up.get(), 0, 3), egg = std::clamp(G::Res6_PlateEgg_Up.get(), 0, 3);
    // Cake cups share the machine's level as their count, held to the three cups that exist.
    const int cups = std::clamp(G::Res6_CakeMachine_Up.get(), 0, 3);
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: return StationRule::Pan(FirstBreadPlate, bread, 2);
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6: return StationRule::Pan(FirstEggPlate, egg, 6);
    case TypeMovePos::POINT1: return StationRule::Ingredient(FirstBreadPan, std::clamp(G::Res6_BreadPan_Up.get(), 0, 3));
    case TypeMovePos::POINT4: return StationRule::Ingredient(FirstEggPan, std::clamp(G::Res6_EggPan_Up.get(), 0, 3));
    case TypeMovePos::POINT2: return StationRule::Topping(FirstBreadPlate, bread, {{4, 5}, {2, 3}});
    case TypeMovePos::POINT5: return StationRule::Topping(FirstEggPlate, egg, {{8, 9}, {6, 7}});
    case TypeMovePos::POINT6: return StationRule::Topping(FirstEggPlate, egg, {{7, 9}, {6, 8}});
    case TypeMovePos::POINT3: {
        // The meat machine's product goes onto bread through the meat station.
        StationRule r = StationRule::Machine(StationRule::Kind::MachineStart, MeatMachine, 0, StationRule::NoDish);
        // These fields tell where the machine's meat will end up. It has no dish number of its
        // own, hence NoDish, and shows only as a change to the bread.
        r.first = FirstBreadPlate;
        r.count = bread;
        r.changes = {{3, 5}, {2, 4}};
        return r;
    }
    case TypeMovePos::POINT11: {
        StationRule r = StationRule::Topping(FirstBreadPlate, bread, {{3, 5}, {2, 4}});
        r.machine = MeatMachine;
        ClockBase* machine = StationClock(MeatMachine);
        const int n = machine ? std::min<int>(G::Res6_FoodCook_Up.get(), static_cast<int>(machine->LstCoffee.size())) : 0;
        // Ready means at least one meat portion waits within the unlocked entries. Without a
        // machine n is 0, so the loop never touches the null pointer.
        r.ready = false;
        for (int k = 0; k < n; ++k) r.ready = r.ready || machine->LstCoffee[static_cast<size_t>(k)] != 0;
        return r;
    }
    case TypeMovePos::POINT7: return StationRule::Drink(G::Res6_JuiceMachine_Up.get(), 1);
    case TypeMovePos::POINT9: return StationRule::Machine(StationRule::Kind::MachineStart, CakeMachine, 0, 10);
    case TypeMovePos::POINT10: {
        // The counter hands out a plain cake only while one waits whose cup has no cream.
        StationRule r = StationRule::Machine(StationRule::Kind::MachineServe, CakeMachine, cups, 10);
        ClockBase* machine = StationClock(CakeMachine);
        const int n = machine ? std::min<int>(cups, static_cast<int>(machine->LstCoffee.size())) : 0;
        r.ready = false;
        for (int k = 0; k < n; ++k) {
            const StorageBase* cup = KitchenLevel::Storage(FirstCakeCup + k);
            // A cup that is absent or not full counts as plain, matching the fallback to 10 in
            // CakeCounter. A cake whose cup holds 11 or 12 does not make this rule ready, since
            // the rule promises dish 10.
            r.ready = r.ready || (machine->LstCoffee[static_cast<size_t>(k)] != 0 && (!cup || !cup->isFull || cup->IDFood == 10));
        }
        return r;
    }
    // Each cream has one change from plain cake: this one gives 11, the next 12. These must match
    // the ids passed to Cream.
    case TypeMovePos::POINT12: return StationRule::Topping(FirstCakeCup, cups, {{10, 11}});
    case TypeMovePos::POINT13: return StationRule::Topping(FirstCakeCup, cups, {{10, 12}});
    default: return {};
    }
}
