/*
 * Routes taps on restaurant 7's stations to the shared pan, plate and machine helpers, and
 * describes the stations as rules. Meat is plated as dish 3, and everything added to it raises
 * that number by a fixed step, so the plate's dish alone records what is on it. Red cabbage skips
 * plating and goes from its pan straight onto meat. RestaurantAction and Rule each hold their own
 * copy of the change tables, which must stay equal.
 */
#include "level/kitchen/ItemClickRes7.h"

#include <algorithm>

#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockBase.h"

REGISTER_COMPONENT(ItemClickRes7);

using G = GameSettingStations;

namespace {
AudioManage* Audio() { return AudioManage::instance.get(); }
}  // namespace

void ItemClickRes7::CheckPanMeat() { StartPan(FirstMeatPan, G::Res7_MeatPan_Up.get()); }
void ItemClickRes7::CheckPanRedCabbage() { StartPan(FirstRedCabbagePan, G::Res7_RedCabbagePan_Up.get()); }
void ItemClickRes7::GetMeat() { TakeOntoPlate(FirstMeatPlate, G::Res7_PlateMeat_Up.get(), 3); }

// GetFood empties the pan only after a plate has accepted the cabbage. If all the plated meat
// already has some, or no meat is plated, the tap leaves the cabbage in the pan.
void ItemClickRes7::GetRedCabbage() {
    Bind();
    if (!_clock) return;
    // The cabbage has no plate of its own: it waits in its pan until some meat lacks it.
    if (ToppingOnPlates(FirstMeatPlate, G::Res7_PlateMeat_Up.get(), {{3, 4}, {5, 6}, {7, 8}, {9, 10}})) _clock->GetFood();
}

void ItemClickRes7::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    auto topping = [](int first, int n, const std::map<int, int>& table) {
        if (Audio()) Audio()->PlayGetPlate();
        ToppingOnPlates(first, n, table);
    };
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3:
        // Played before PanTap, so the click is heard whatever state the pan is in.
        if (Audio()) Audio()->PlayFoodClick();
        PanTap([this] { GetMeat(); });
        return;
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6:
        if (Audio()) Audio()->PlayFoodClick();
        PanTap([this] { GetRedCabbage(); });
        return;
    case TypeMovePos::POINT1: CheckPanMeat(); return;
    case TypeMovePos::POINT2: CheckPanRedCabbage(); return;
    case TypeMovePos::POINT3: MachineStart(Oven); return;
    // Dishes 3 to 10 are 3 plus a sum: cabbage adds 1, this topping 2 and the next one 4. Any
    // order works: 3, 4, 6, 10 or 3, 7, 9, 10. Each table lists only dishes that still lack its
    // addition.
    case TypeMovePos::POINT4: topping(FirstMeatPlate, G::Res7_PlateMeat_Up.get(), {{3, 5}, {4, 6}, {7, 9}, {8, 10}}); return;
    case TypeMovePos::POINT5: topping(FirstMeatPlate, G::Res7_PlateMeat_Up.get(), {{3, 7}, {4, 8}, {5, 9}, {6, 10}}); return;
    case TypeMovePos::POINT6: DrinkCounter(G::Res7_JuiceMachine_Up.get(), true); return;
    case TypeMovePos::POINT8: MachineStart(FruitMachine); return;
    case TypeMovePos::POINT9: MachineCounter(FruitMachine, G::Res7_FruitMachine_Up.get(), 2); return;
    // Toast 11 takes one topping only, becoming 12 here or 13 at the next station; neither result
    // is a key in these tables.
    case TypeMovePos::POINT10: topping(FirstToastPlate, G::Res7_PlateToas_Up.get(), {{11, 12}}); return;
    case TypeMovePos::POINT11: topping(FirstToastPlate, G::Res7_PlateToas_Up.get(), {{11, 13}}); return;
    default: return;
    }
}

StationRule ItemClickRes7::Rule() const {
    // Both kinds have three plates, meat in storage 0 to 2 and toast in 3 to 5, so the clamp keeps
    // the meat range from reaching the toast.
    const int meat = std::clamp(G::Res7_PlateMeat_Up.get(), 0, 3), toast = std::clamp(G::Res7_PlateToas_Up.get(), 0, 3);
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: return StationRule::Pan(FirstMeatPlate, meat, 3);
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6: {
        // The cabbage waits in its pan and goes straight onto meat that lacks it.
        StationRule r = StationRule::Pan(FirstMeatPlate, meat, StationRule::NoDish);
        // Must list the same pairs as GetRedCabbage, or the rule would promise a change that the
        // tap does not make.
        r.changes = {{3, 4}, {5, 6}, {7, 8}, {9, 10}};
        return r;
    }
    case TypeMovePos::POINT1: return StationRule::Ingredient(FirstMeatPan, std::clamp(G::Res7_MeatPan_Up.get(), 0, 3));
    case TypeMovePos::POINT2:
        return StationRule::Ingredient(FirstRedCabbagePan, std::clamp(G::Res7_RedCabbagePan_Up.get(), 0, 3));
    // The oven yields toast as dish 11, the number from which both toast toppings start.
    case TypeMovePos::POINT3: return StationRule::Machine(StationRule::Kind::MachineStart, Oven, 0, 11);
    case TypeMovePos::POINT4: return StationRule::Topping(FirstMeatPlate, meat, {{3, 5}, {4, 6}, {7, 9}, {8, 10}});
    case TypeMovePos::POINT5: return StationRule::Topping(FirstMeatPlate, meat, {{3, 7}, {4, 8}, {5, 9}, {6, 10}});
    case TypeMovePos::POINT6: return StationRule::Drink(G::Res7_JuiceMachine_Up.get(), 1);
    case TypeMovePos::POINT8: return StationRule::Machine(StationRule::Kind::MachineStart, FruitMachine, 0, 2);
    case TypeMovePos::POINT9:
        return StationRule::Machine(StationRule::Kind::MachineServe, FruitMachine, G::Res7_FruitMachine_Up.get(), 2);
    case TypeMovePos::POINT10: return StationRule::Topping(FirstToastPlate, toast, {{11, 12}});
    case TypeMovePos::POINT11: return StationRule::Topping(FirstToastPlate, toast, {{11, 13}});
    default: return {};
    }
}
