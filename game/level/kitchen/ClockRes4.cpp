/*
 * Runs two pans and a fryer from start to served. Both pans share their branches, with one flag
 * choosing times, art and sound group, and they can burn if the food is left in. The fryer has no
 * burnt stage here: Cooking turns its batch into portions and deactivates the clock. Hot-dog and
 * fryer animation names are built from upgrade levels at the moment they play.
 */
#include "level/kitchen/ClockRes4.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes4);

using namespace ClockResSteps;
using G = GameSettingStations;

namespace {
// The level is read afresh on each call, so an upgrade shows in the next animation; level 2 gives
// "Lv2" and, while cooking, "Lv2_song".
std::string Hot() { return "Lv" + std::to_string(G::Res4_HotDog_Up.get()); }
}  // namespace

void ClockRes4::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool burger = _typeClock == TypeClock::PAN1;
        StateBurn(false);
        TimeCook = burger ? Common::Res4_TimeCookBurger : Common::Res4_TimeCookHotdog;
        TimeBurnt = burger ? Common::Res4_TimeBurntBurger : Common::Res4_TimeBurntHotdog;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, burger ? "song" : Hot() + "_song", true);
        GroupStart(burger ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3:
        GroupStart(Pan3());
        TimeCook = Common::Res4_TimeCookPotato;
        KitchenArt::Play(ObjProduct, "lv" + std::to_string(G::Res4_PotoFryer_Up.get()) + "-active", true);
        break;
    default: break;
    }
}

void ClockRes4::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
    case TypeClock::PAN2: {
        const bool burger = _typeClock == TypeClock::PAN1;
        DonePop();
        KitchenArt::Play(ObjProduct, burger ? "chin" : Hot() + "_chin", true);
        isComplete = true;
        GroupEnd(burger ? Pan1() : Pan2());
        break;
    }
    case TypeClock::PAN3: {
        DonePop();
        const int r = G::Res4_PotoFryer_Up.get();
        KitchenArt::Play(ObjProduct, "lv" + std::to_string(r) + "-idle", false);
        // The fryer level sets the portion count and the potato level the picture: levels 2 and 3
        // ask for two portions of "potato3".
        SetPortions(r, "potato" + std::to_string(G::Res4_Potato_Up.get()), false);
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    }
    default: break;
    }
}

void ClockRes4::CookingBurn() {
    ClockBase::CookingBurn();
    // The base step has run for each type by now; only the two pans go on to set Burn.
    if (_typeClock != TypeClock::PAN1 && _typeClock != TypeClock::PAN2) return;
    const bool burger = _typeClock == TypeClock::PAN1;
    GroupBurnt(burger ? Pan1() : Pan2());
    KitchenArt::Play(ObjProduct, burger ? "chay" : Hot() + "_chay", true);
    Burn = true;
    StateBurn(true);
}

void ClockRes4::GetFood() {
    ClockBase::GetFood();
    // When isHavePan is false the product is hidden and no empty animation is played.
    if (!isHavePan) {
        if (ObjProduct) ObjProduct->gameObject()->SetActive(false);
        return;
    }
    KitchenArt::Play(ObjProduct, _typeClock == TypeClock::PAN2 ? Hot() + "_empty" : "empty", false);
}
