/*
 * Carries out taps on restaurant 4's stations and describes each station as a StationRule. Rule is
 * the single source: RestaurantAction runs the base action, fetches the rule for TypePos and hands
 * it to shared helpers such as LayPlate, ApplyTopping and StartMachine, so an edit to a rule also
 * changes what the tap does. The pan and ingredient taps fetch it again inside their own small
 * methods. Hints for the player leave through the event dispatcher.
 */
#include "level/kitchen/ItemClickRes4.h"

#include <any>
#include <tuple>

#include "core/events/EventDispatcher.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/anim/Skeleton.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(ItemClickRes4);

using Kind = StationRule::Kind;

namespace {
void PlayPlate() {
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
}

void HintAt(int station) {
    EventDispatcher::Instance().Dispatch<EventName::SetHandError>(HandErrorRequest{station, false, 0});
}
}  // namespace

// Plate slots run opposite to the pans: burgers cook in the pans from station 0 but are plated
// from storage 3, while hot dogs cook from station 3 and are plated from storage 0. Mixing up the
// two numberings would send food to the other dish's plates.
StationRule ItemClickRes4::Rule() const {
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3:
            return StationRule::Pan(3, TakeLevel(15), 2, BurgerPlate);
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        case TypeMovePos::PAN6:
            return StationRule::Pan(0, TakeLevel(16), 6, HotDogPlate);
        case TypeMovePos::POINT1: return StationRule::Ingredient(FirstBurgerPan, RangeLevel(2));
        case TypeMovePos::POINT2: return StationRule::Plate(3, TakeLevel(15), BurgerPlate);
        case TypeMovePos::POINT3:
            // With POINT4's table this lets the two toppings go on in either order: 2 becomes 3
            // and then 5, or 2 becomes 4 and then 5. Dish 3 is no key here, so this table has no
            // second helping for it.
            return StationRule::Topping(3, RangeLevel(15), {{4, 5}, {2, 3}});
        case TypeMovePos::POINT4:
            return StationRule::Topping(3, RangeLevel(15), {{3, 5}, {2, 4}});
        case TypeMovePos::POINT5: return StationRule::Ingredient(FirstHotDogPan, RangeLevel(3));
        case TypeMovePos::POINT6: return StationRule::Plate(0, TakeLevel(16), HotDogPlate);
        case TypeMovePos::POINT7:
            return StationRule::Topping(0, RangeLevel(16), {{8, 9}, {6, 7}});
        case TypeMovePos::POINT8:
            return StationRule::Topping(0, RangeLevel(16), {{7, 9}, {6, 8}});
        case TypeMovePos::POINT9: return StationRule::Drink(RangeLevel(1), 1);
        case TypeMovePos::POINT10: return StationRule::Machine(Kind::MachineStart, PotatoFryer, 0, 10);
        case TypeMovePos::POINT11:
            return StationRule::Machine(Kind::MachineServe, PotatoFryer, RangeLevel(4), 10);
        default: return {};
    }
}

void ItemClickRes4::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    const StationRule rule = Rule();
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3: PanTap([this] { GetBurger(); }, nullptr); return;
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        case TypeMovePos::PAN6: PanTap([this] { GetHotDog(); }, nullptr); return;
        case TypeMovePos::POINT1: CheckPanBurger(); return;
        case TypeMovePos::POINT5: CheckPanHotDog(); return;
        case TypeMovePos::POINT2:
        case TypeMovePos::POINT6:
            PlayPlate();
            // The hint hand is dismissed only when a plate was really laid; otherwise it stays
            // where it points.
            if (LayPlate(rule)) EventDispatcher::Instance().Dispatch<EventName::DestroyHandError>(0);
            return;
        case TypeMovePos::POINT3:
        case TypeMovePos::POINT4:
        case TypeMovePos::POINT7:
        case TypeMovePos::POINT8:
            PlayPlate();
            ApplyTopping(rule);
            return;
        case TypeMovePos::POINT9:
            ServeCup(rule, [](ClockBase* cup) { return cup->ObjProduct ? cup->ObjProduct->transform() : nullptr; }, nullptr);
            return;
        case TypeMovePos::POINT10:
            PlayPlate();
            StartMachine(rule);
            return;
        case TypeMovePos::POINT11: {
            ItemClickBase* fryer = KitchenLevel::Station(PotatoFryer);
            // Bind has to come before _clock is read, since the fryer is another station and may
            // not have been bound yet. With no fryer, ServePortion gets a null clock.
            if (fryer) fryer->Bind();
            ServePortion(rule, fryer ? fryer->_clock.get() : nullptr);
            return;
        }
        default: return;
    }
}

// The callback sends the hint hand to station 13, where a burger plate is laid; hot dogs use 14.
void ItemClickRes4::GetBurger() { TakeToPlate(Rule(), [] { HintAt(BurgerPlateHint); }); }
void ItemClickRes4::GetHotDog() { TakeToPlate(Rule(), [] { HintAt(HotDogPlateHint); }); }
void ItemClickRes4::CheckPanBurger() { IngredientTap(Rule()); }
void ItemClickRes4::CheckPanHotDog() { IngredientTap(Rule()); }
