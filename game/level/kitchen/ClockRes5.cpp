/*
 * Takes a duck pan, a fish pan and a macaron machine through their cooking stages. The pans share
 * their branches and differ by one flag, which picks times, sound group and animation prefix; they
 * stay active after Cooking and may burn. The machine ends at Cooking, where it asks for portions
 * and deactivates the clock.
 */
#include "level/kitchen/ClockRes5.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes5);

using namespace ClockResSteps;
using G = GameSettingStations;

namespace {
// The duck pan's art follows the duck's level; the fish pan has one art.
std::string PanPrefix(bool duck) { return duck ? "lv" + std::to_string(G::Res5_Duck_Up.get()) : std::string("Lv1"); }
}  // namespace

void ClockRes5::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool duck = _typeClock == TypeClock::PAN1;
        StateBurn(false);
        TimeCook = duck ? Common::Res5_TimeCookDuck : Common::Res5_TimeCookFish;
        TimeBurnt = duck ? Common::Res5_TimeBurntDuck : Common::Res5_TimeBurntFish;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        // Duck level 2 plays "lv2_song" and the fish "Lv1_song"; the prefixes differ in the case
        // of their first letter too, so one pattern can't serve both.
        KitchenArt::Play(ObjProduct, PanPrefix(duck) + "_song", true);
        GroupStart(duck ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3:
        GroupStart(Pan3());
        TimeCook = Common::Res5_TimeCookMacaron;
        KitchenArt::Reinit(ObjProduct);
        // Played once, at a speed computed from TimeCook, so the time must already be set.
        KitchenArt::Play(ObjProduct, "action", false, KitchenArt::Speed(3.5f, TimeCook));
        break;
    default: break;
    }
}

void ClockRes5::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool duck = _typeClock == TypeClock::PAN1;
        DonePop();
        KitchenArt::Play(ObjProduct, PanPrefix(duck) + "_chin", true);
        isComplete = true;
        GroupEnd(duck ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3:
        DonePop();
        KitchenArt::Play(ObjProduct, "idle", false);
        // Two separate upgrades meet here: the machine level is the portion count and the macaron
        // level ends the picture name, as in 2 and "banh-macaron3".
        SetPortions(G::Res5_MacaronMachine_Up.get(), "banh-macaron" + std::to_string(G::Res5_Macaron_Up.get()), false);
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    default: break;
    }
}

void ClockRes5::CookingBurn() {
    ClockBase::CookingBurn();
    // The macaron machine returns here, so Burn stays as the base step left it.
    if (_typeClock != TypeClock::PAN1 && _typeClock != TypeClock::PAN2) return;
    const bool duck = _typeClock == TypeClock::PAN1;
    GroupBurnt(duck ? Pan1() : Pan2());
    KitchenArt::Play(ObjProduct, PanPrefix(duck) + "_chay", true);
    Burn = true;
    StateBurn(true);
}

void ClockRes5::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1 || _typeClock == TypeClock::PAN2)
        KitchenArt::Play(ObjProduct, PanPrefix(_typeClock == TypeClock::PAN1) + "_empty", false);
}
