/*
 * Moves four stations through their stages, chosen by clock type. The crab and lobster pans share
 * their branches, with one flag picking times, art and sound group, and only they go on to burn.
 * The cream machine tops up whichever portions are free and then deactivates the clock. The drink
 * place sets its time, starts its sound group and turns on the effect of the cup that idCup points
 * at.
 */
#include "level/kitchen/ClockRes3.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes3);

using namespace ClockResSteps;
using G = GameSettingStations;

namespace {
// The cream machine's pour follows the drink machine's level, not its own.
float CreamSpeedFactor() {
    const int juice = G::Res3_MachineJuice_Up.get();
    // Levels 2 and 3 have their own factor; level 1 and any other value get 0.833.
    return juice == 2 ? 0.867f : juice == 3 ? 0.8f : 0.833f;
}
// Level 2 gives "lv2_ide" while level 1 gives "lv1_idle"; the result is passed on as an animation
// name, so the spelling counts.
std::string CreamIdle(int p) { return "lv" + std::to_string(p) + (p == 2 ? "_ide" : "_idle"); }
}  // namespace

void ClockRes3::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool crab = _typeClock == TypeClock::PAN1;
        StateBurn(false);
        TimeCook = crab ? Common::Res3_TimeCookCrab : Common::Res3_TimeCookLobster;
        TimeBurnt = crab ? Common::Res3_TimeBurntCrab : Common::Res3_TimeBurntLobster;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, crab ? "song" : "lv2_song", true);
        GroupStart(crab ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3:
        GroupStart(Pan3());
        TimeCook = Common::Res3_TimeCookCream;
        StartPop();
        // The speed is worked out from TimeCook, which therefore has to be set first.
        KitchenArt::Play(ObjProduct, "lv" + std::to_string(G::Pan_Cream_Up.get()) + "_action", true,
                         KitchenArt::Speed(CreamSpeedFactor(), TimeCook));
        break;
    case TypeClock::NUOC1:
        TimeCook = Common::Res3_TimeCookJuice;
        GroupStart(Juice());
        // idCup is checked at both ends before the cast, since a negative index would turn into a
        // huge unsigned one.
        if (idCup >= 0 && idCup < static_cast<int>(FriedFood.size()) && FriedFood[static_cast<size_t>(idCup)])
            if (auto* cup = FriedFood[static_cast<size_t>(idCup)]->GetComponent<ItemSpineRes3>()) cup->JuiceEffect(true);
        break;
    default: break;
    }
}

void ClockRes3::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool crab = _typeClock == TypeClock::PAN1;
        DonePop();
        KitchenArt::Play(ObjProduct, crab ? "chin" : "lv2_chin", true);
        isComplete = true;
        GroupEnd(crab ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3: {
        DonePop();
        const int p = G::Pan_Cream_Up.get();
        KitchenArt::Play(ObjProduct, CreamIdle(p), false);
        // Portion i belongs to storage slot i + 6. With level 2 and portion 0 still shown, only
        // portion 1 and slot 7 are filled; a level above 3 still stops at three portions.
        for (int i = 0; i < p && i < 3; ++i) {
            // A cup still holding cream, topped or not, waits for its customer.
            if (PortionShown(i) || StorageHolds(i + 6, false)) continue;
            FillPortion(i, "", false);
            FillStorage(i + 6, 10, true);
        }
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    }
    default: break;
    }
}

void ClockRes3::CookingBurn() {
    ClockBase::CookingBurn();
    if (_typeClock != TypeClock::PAN1 && _typeClock != TypeClock::PAN2) return;
    const bool crab = _typeClock == TypeClock::PAN1;
    GroupBurnt(crab ? Pan1() : Pan2());
    KitchenArt::Play(ObjProduct, crab ? "chay" : "lv2_chay", true);
    Burn = true;
    StateBurn(true);
}

void ClockRes3::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1) KitchenArt::Play(ObjProduct, "empty", false);
    else if (_typeClock == TypeClock::PAN2) KitchenArt::Play(ObjProduct, "lv2_empty", false);
}
