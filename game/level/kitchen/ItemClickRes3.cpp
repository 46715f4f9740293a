/*
 * Maps each TypePos of restaurant 3 to a StationRule and runs the tap through the base's helpers,
 * with press feedback first and the rule read once after it. Storage is split by dish family:
 * slots from 0 for dishes 2 to 5, from 3 for 6 to 9, and from 6 for 10 to 12. A tap on a topping
 * changes the id inside its family's range and moves nothing between slots.
 */
#include "level/kitchen/ItemClickRes3.h"

#include <string>

#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ItemClickRes3);

using G = GameSettingStations;
using Kind = StationRule::Kind;

StationRule ItemClickRes3::Rule() const {
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        // Taking and topping count levels differently: TakeLevel treats a level above 2 as 3,
        // while RangeLevel lets a range take part only at levels 1 to 3.
        case TypeMovePos::PAN3: return StationRule::Pan(0, TakeLevel(15), 2);
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        case TypeMovePos::PAN6: return StationRule::Pan(3, TakeLevel(16), 6);
        case TypeMovePos::POINT1: return StationRule::Ingredient(FirstCrabPan, RangeLevel(2));
        case TypeMovePos::POINT2:
            // The finished dish accepts no more: 2 goes through 3 or 4 to 5, and no pair starts
            // from 5. In slots 3 to 5 the same holds for 6, through 7 or 8, to 9.
            return StationRule::Topping(0, RangeLevel(15), {{4, 5}, {2, 3}});
        case TypeMovePos::POINT3:
            return StationRule::Topping(0, RangeLevel(15), {{3, 5}, {2, 4}});
        case TypeMovePos::POINT4: return StationRule::Ingredient(FirstLobsterPan, RangeLevel(3));
        case TypeMovePos::POINT5:
            return StationRule::Topping(3, RangeLevel(16), {{8, 9}, {6, 7}});
        case TypeMovePos::POINT6:
            return StationRule::Topping(3, RangeLevel(16), {{7, 9}, {6, 8}});
        case TypeMovePos::POINT7: return StationRule::Drink(RangeLevel(1), 1);
        case TypeMovePos::POINT8: return StationRule::Machine(Kind::MachineStart, CreamMachine, 0, 10);
        // POINT9 and POINT10 exclude each other: dish 10 becomes 11 or 12, and neither is a source
        // of the other, so a second topping tap leaves that slot alone.
        case TypeMovePos::POINT9: return StationRule::Topping(6, RangeLevel(4), {{10, 11}});
        case TypeMovePos::POINT10: return StationRule::Topping(6, RangeLevel(4), {{10, 12}});
        default: return {};
    }
}

void ItemClickRes3::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    const StationRule rule = Rule();
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        // No bin animation is passed here, so `animateBin` is empty for both groups of pans.
        case TypeMovePos::PAN3: PanTap([this] { GetLobster(); }, nullptr); return;
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        case TypeMovePos::PAN6: PanTap([this] { GetSquid(); }, nullptr); return;
        case TypeMovePos::POINT1: CheckPanLobster(); return;
        case TypeMovePos::POINT4: CheckPanSquid(); return;
        case TypeMovePos::POINT2:
        case TypeMovePos::POINT3:
        case TypeMovePos::POINT5:
        case TypeMovePos::POINT6:
            if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
            ApplyTopping(rule);
            return;
        case TypeMovePos::POINT9:
        case TypeMovePos::POINT10:
            if (AudioManage::instance) AudioManage::instance->PlayGetGlass();
            ApplyTopping(rule);
            return;
        case TypeMovePos::POINT7:
            ServeCup(rule, [](ClockBase* cup) {
                return cup->ImgProduct ? cup->ImgProduct->transform() : nullptr;
            }, [](ClockBase* cup) {
                // The cup is shown empty through a sprite named by the juice level, so level 2
                // gives "nuoc_empty_lv2".
                KitchenArt::SetResSprite(cup->ImgProduct.get(), "nuoc_empty_lv" + std::to_string(G::Res3_Juice_Up.get()), false);
            });
            return;
        case TypeMovePos::POINT8:
            if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
            StartMachine(rule);
            return;
        default: return;
    }
}

// The slots and dish id repeat the PAN1 to PAN3 rule, and GetSquid those of PAN4 to PAN6; change
// them together so that tap and bot agree.
void ItemClickRes3::GetLobster() { TakeToStorage(0, TakeLevel(15), 2); }
void ItemClickRes3::GetSquid() { TakeToStorage(3, TakeLevel(16), 6); }
// Runs for POINT1, whose rule starts at FirstCrabPan, while CheckPanSquid runs for POINT4, whose
// rule starts at FirstLobsterPan. The range comes from TypePos and not from the method, so each
// works only on its own station.
void ItemClickRes3::CheckPanLobster() { IngredientTap(Rule()); }
void ItemClickRes3::CheckPanSquid() { IngredientTap(Rule()); }
