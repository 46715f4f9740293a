/*
 * Maps each TypePos of restaurant 2 to a StationRule and carries out the tap with the base's
 * shared helpers. RestaurantAction gives the press feedback first, then asks Rule() once and
 * passes the result on, so toppings, cups and the yogurt machine use the same ranges as the bot.
 * The pans are the exception: GetEgg and GetFlour repeat their slots and dish ids, which must stay
 * equal to those in Rule().
 */
#include "level/kitchen/ItemClickRes2.h"

#include <string>

#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "engine/loop/Routine.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(ItemClickRes2);

using G = GameSettingStations;
using Kind = StationRule::Kind;

namespace {
void PlayPlate() {
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
}

// The bin is bound first because itemSpines is filled by binding and the bin may never have woken.
// Null means there is no bin or no spine to play.
ItemSpine* Bin() {
    ItemClickBase* bin = KitchenLevel::Station(ItemClickRes2::RecycleBin);
    if (!bin) return nullptr;
    bin->Bind();
    return bin->itemSpines.empty() ? nullptr : bin->itemSpines[0].get();
}
}  // namespace

StationRule ItemClickRes2::Rule() const {
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3: return StationRule::Pan(0, TakeLevel(13), 2);
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        // Egg dishes use the slots from 0 and flour dishes those from 3. TakeLevel goes no higher
        // than 3, so the ranges 0 to 2 and 3 to 5 cannot overlap.
        case TypeMovePos::PAN6: return StationRule::Pan(3, TakeLevel(14), 6);
        case TypeMovePos::POINT1: return StationRule::Ingredient(FirstEggPan, RangeLevel(2));
        case TypeMovePos::POINT2:
            // Either topping may come first: dish 2 becomes 3 here and 5 at POINT3, or 4 at POINT3
            // and 5 here. The flour dishes run the same way from 6 through 7 or 8 to 9.
            return StationRule::Topping(0, RangeLevel(13), {{4, 5}, {2, 3}});
        case TypeMovePos::POINT3:
            return StationRule::Topping(0, RangeLevel(13), {{3, 5}, {2, 4}});
        case TypeMovePos::POINT4: return StationRule::Ingredient(FirstFlourPan, RangeLevel(3));
        case TypeMovePos::POINT5:
            return StationRule::Topping(3, RangeLevel(14), {{8, 9}, {6, 7}});
        case TypeMovePos::POINT6:
            return StationRule::Topping(3, RangeLevel(14), {{7, 9}, {6, 8}});
        case TypeMovePos::POINT7: return StationRule::Drink(RangeLevel(1), 1);
        case TypeMovePos::POINT8: return StationRule::Machine(Kind::MachineStart, YogurtMachine, 0, 10);
        case TypeMovePos::POINT9:
            // Start and serve must name the same machine, since the tray serves the portions that
            // POINT8 set cooking.
            return StationRule::Machine(Kind::MachineServe, YogurtMachine, RangeLevel(4), 10);
        default: return {};
    }
}

void ItemClickRes2::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    const StationRule rule = Rule();
    switch (TypePos) {
        case TypeMovePos::PAN1:
        case TypeMovePos::PAN2:
        case TypeMovePos::PAN3:
            PanTap([this] { GetEgg(); }, [] {
                if (ItemSpine* bin = Bin()) bin->PlayItemClickEffect();
            });
            return;
        case TypeMovePos::PAN4:
        case TypeMovePos::PAN5:
        case TypeMovePos::PAN6:
            PanTap([this] { GetFlour(); }, [] { KitchenLevel::ClickRecycleBin(RecycleBin); });
            return;
        case TypeMovePos::POINT1: CheckPanEgg(); return;
        case TypeMovePos::POINT4: CheckPanFlour(); return;
        case TypeMovePos::POINT2:
        case TypeMovePos::POINT3:
        case TypeMovePos::POINT5:
        case TypeMovePos::POINT6:
            PlayPlate();
            ApplyTopping(rule);
            return;
        case TypeMovePos::POINT7:
            ServeCup(rule, [](ClockBase* cup) {
                return cup->ObjProduct ? cup->ObjProduct->transform() : nullptr;
            }, [](ClockBase* cup) {
                // The animation name joins machine level and juice level without a separator:
                // levels 2 and 3 give "Lv23_empty".
                KitchenArt::Play(cup->ObjProduct.get(),
                                 "Lv" + std::to_string(G::Res2_Machine_Juice_Up.get()) + std::to_string(G::Res2_Juice_Up.get()) +
                                     "_empty",
                                 false);
            });
            return;
        case TypeMovePos::POINT8:
            if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
            StartMachine(rule);
            return;
        // The portions come from the rule's machine, while this tray's own clock only gives the
        // places the dish flies from.
        case TypeMovePos::POINT9: ServePortion(rule, _clock.get()); return;
        default: return;
    }
}

void ItemClickRes2::GetEgg() { TakeToStorage(0, TakeLevel(13), 2); }
void ItemClickRes2::GetFlour() { TakeToStorage(3, TakeLevel(14), 6); }
// Rule() goes by this station's TypePos, so this reaches the egg pans only when called on POINT1;
// CheckPanFlour needs POINT4 likewise.
void ItemClickRes2::CheckPanEgg() { IngredientTap(Rule()); }

void ItemClickRes2::CheckPanFlour() {
    // The flour art plays whether or not a pan is free.
    const int level = G::Res2_Flour_Up.get();
    if (!itemSpines.empty() && itemSpines[0]) {
        KitchenArt::Play(itemSpines[0]->itemEffect, "lv" + std::to_string(level) + "-active", false);
        // The level read at the tap goes along, so the idle art matches the active art even if the
        // upgrade changes during the wait.
        StartRoutine(AnimIdle(level));
    }
    IngredientTap(Rule());
}

engine::Routine ItemClickRes2::AnimIdle(int level) {
    co_await engine::Wait(2.333f);
    // Checked again after the wait, because the spine may be gone by the time the routine resumes.
    if (!itemSpines.empty() && itemSpines[0])
        KitchenArt::Play(itemSpines[0]->itemEffect, "lv" + std::to_string(level) + "-idle", false);
}
