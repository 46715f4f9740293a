/*
 * Runs the cooking cycle of four stations, with _typeClock choosing the branch in each method.
 * SetData begins a cycle by setting the cook time, the animation and the sound group; Cooking ends
 * it and stops the same group. The oven and the fruit machine hand over their food in Cooking and
 * then hide their object, while the two pans stay shown. The burnt state and the return to the
 * empty animation belong to the pans alone.
 */
#include "level/kitchen/ClockRes7.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes7);

using namespace ClockResSteps;
using G = GameSettingStations;

void ClockRes7::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool meat = _typeClock == TypeClock::PAN1;
        StateBurn(false);
        TimeCook = meat ? Common::Res7_TimeCookMeat : Common::Res7_TimeCookRedCabbage;
        TimeBurnt = meat ? Common::Res7_TimeBurntMeat : Common::Res7_TimeBurntRedCabbage;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        // Speed is worked out from TimeCook, so the times must be set before this call or the
        // animation would follow the previous value.
        KitchenArt::Play(ObjProduct, "song", meat, KitchenArt::Speed(10.f, TimeCook));
        GroupStart(meat ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3:
        GroupStart(Pan3());
        KitchenArt::Reinit(ObjProduct);
        TimeCook = Common::Res7_TimeCookBread;
        // The upgrade level is part of the animation name: level 2 asks for "Lv2_song".
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(G::Res7_Owen_Up.get()) + "_song", true);
        break;
    case TypeClock::PAN4:
        GroupStart(Pan4());
        TimeCook = Common::Res7_TimeCookFruit;
        KitchenArt::Reinit(ObjProduct);
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(G::Res7_FruitMachine_Up.get()) + "_song", true);
        break;
    default: break;
    }
}

void ClockRes7::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2:
        DonePop();
        KitchenArt::Play(ObjProduct, "chin", true);
        isComplete = true;
        GroupEnd(_typeClock == TypeClock::PAN1 ? Pan1() : Pan2());
        break;
    case TypeClock::PAN3: {
        DonePop();
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(G::Res7_Owen_Up.get()) + "_empty", false);
        const int plates = G::Res7_PlateToas_Up.get();
        // The upgrade level limits the slots served, up to three: level 2 tries slots 3 and 4,
        // level 5 still stops after slot 5. A slot that is already full keeps its food and its
        // LstCoffee entry.
        for (int i = 0; i < 3 && i < plates; ++i) {
            if (StorageHolds(i + 3, false)) continue;
            EnsureCoffee(3);
            LstCoffee[static_cast<size_t>(i)] = 1;
            FillStorage(i + 3, 11, true);
        }
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    }
    case TypeClock::PAN4: {
        DonePop();
        // This level picks the animation and goes to SetPortions, while the picture name follows
        // the separate fruit level.
        const int f = G::Res7_FruitMachine_Up.get();
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(f) + "_chin", true);
        SetPortions(f, "Sdlv" + std::to_string(G::Res7_Fruits_Up.get()), true);
        isComplete = true;
        GroupEnd(Pan4());
        gameObject()->SetActive(false);
        break;
    }
    default: break;
    }
}

void ClockRes7::CookingBurn() {
    // The base step runs for every clock kind; only the pans go past the check below.
    ClockBase::CookingBurn();
    if (_typeClock != TypeClock::PAN1 && _typeClock != TypeClock::PAN2) return;
    GroupBurnt(_typeClock == TypeClock::PAN1 ? Pan1() : Pan2());
    KitchenArt::Play(ObjProduct, "chay", false);
    Burn = true;
    StateBurn(true);
}

void ClockRes7::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1 || _typeClock == TypeClock::PAN2) KitchenArt::Play(ObjProduct, "empty", true);
}
