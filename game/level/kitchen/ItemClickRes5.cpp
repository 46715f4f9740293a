/*
 * Maps taps on restaurant 5's stations to the shared cooking, plating and serving helpers, and
 * gives the same stations as rules. Food goes from an ingredient to a pan, from the pan to a plate
 * through GetMeat or GetSteak, and is then changed by toppings on the plate. RestaurantAction does
 * not read Rule: both spell out the same dish numbers and topping tables, so a change to one must
 * be made in the other.
 */
#include "level/kitchen/ItemClickRes5.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ItemClickRes5);

using G = GameSettingStations;

void ItemClickRes5::CheckPanMeat() { StartPan(FirstDuckPan, G::Res5_DuckPan_Up.get()); }
void ItemClickRes5::CheckPanSteak() { StartPan(FirstFishPan, G::Res5_FishPan_Up.get()); }
// Plain duck enters its plates as dish 2 and plain fish as dish 6; the topping tables start from
// these numbers.
void ItemClickRes5::GetMeat() { TakeOntoPlate(FirstDuckPlate, G::Res5_PlateDuck_Up.get(), 2); }
void ItemClickRes5::GetSteak() { TakeOntoPlate(FirstFishPlate, G::Res5_PlateFish_Up.get(), 6); }

void ItemClickRes5::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    // The sound plays on each tap, before it is known whether a plate can take the topping.
    auto topping = [](int first, int n, const std::map<int, int>& table) {
        if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
        ToppingOnPlates(first, n, table);
    };
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: PanTap([this] { GetMeat(); }); return;
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6: PanTap([this] { GetSteak(); }); return;
    case TypeMovePos::POINT1: CheckPanMeat(); return;
    case TypeMovePos::POINT4: CheckPanSteak(); return;
    // Duck dishes are 2 to 5. This topping turns 2 into 3, or 4 into 5; the next one turns 2 into
    // 4, or 3 into 5, so both orders end at 5. Fish follows the same pattern from 6 to 9.
    case TypeMovePos::POINT2: topping(FirstDuckPlate, G::Res5_PlateDuck_Up.get(), {{4, 5}, {2, 3}}); return;
    case TypeMovePos::POINT3: topping(FirstDuckPlate, G::Res5_PlateDuck_Up.get(), {{3, 5}, {2, 4}}); return;
    case TypeMovePos::POINT5: topping(FirstFishPlate, G::Res5_PlateFish_Up.get(), {{8, 9}, {6, 7}}); return;
    case TypeMovePos::POINT6: topping(FirstFishPlate, G::Res5_PlateFish_Up.get(), {{7, 9}, {6, 8}}); return;
    case TypeMovePos::POINT7:
        // The cup's picture follows the juice level, not the machine level: juice level 2 selects
        // "coc2b".
        DrinkCounter(G::Res5_JuiceMachine_Up.get(), false, [](ClockBase& cup) {
            if (cup.ImgProduct)
                KitchenArt::SetResSprite(cup.ImgProduct.get(), "coc" + std::to_string(G::Res5_Juice_Up.get()) + "b", true);
        });
        return;
    case TypeMovePos::POINT9: MachineStart(MacaronMachine); return;
    case TypeMovePos::POINT10: MachineCounter(MacaronMachine, G::Res5_MacaronMachine_Up.get(), 10); return;
    default: return;
    }
}

namespace {
// Each dish has three plates side by side in storage, so a count above 3 would run from the duck
// plates into the fish plates.
int Upto3(int level) { return std::clamp(level, 0, 3); }
}  // namespace

StationRule ItemClickRes5::Rule() const {
    const int duck = Upto3(G::Res5_PlateDuck_Up.get()), fish = Upto3(G::Res5_PlateFish_Up.get());
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: return StationRule::Pan(FirstDuckPlate, duck, 2);
    case TypeMovePos::PAN4: case TypeMovePos::PAN5: case TypeMovePos::PAN6: return StationRule::Pan(FirstFishPlate, fish, 6);
    case TypeMovePos::POINT1: return StationRule::Ingredient(FirstDuckPan, Upto3(G::Res5_DuckPan_Up.get()));
    case TypeMovePos::POINT4: return StationRule::Ingredient(FirstFishPan, Upto3(G::Res5_FishPan_Up.get()));
    case TypeMovePos::POINT2: return StationRule::Topping(FirstDuckPlate, duck, {{4, 5}, {2, 3}});
    case TypeMovePos::POINT3: return StationRule::Topping(FirstDuckPlate, duck, {{3, 5}, {2, 4}});
    case TypeMovePos::POINT5: return StationRule::Topping(FirstFishPlate, fish, {{8, 9}, {6, 7}});
    case TypeMovePos::POINT6: return StationRule::Topping(FirstFishPlate, fish, {{7, 9}, {6, 8}});
    case TypeMovePos::POINT7: return StationRule::Drink(G::Res5_JuiceMachine_Up.get(), 1);
    case TypeMovePos::POINT9: return StationRule::Machine(StationRule::Kind::MachineStart, MacaronMachine, 0, 10);
    case TypeMovePos::POINT10:
        return StationRule::Machine(StationRule::Kind::MachineServe, MacaronMachine, G::Res5_MacaronMachine_Up.get(), 10);
    default: return {};
    }
}
