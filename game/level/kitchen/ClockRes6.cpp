/*
 * Handles two pans that can burn and two machines that end by filling portions and deactivating
 * the clock. SetData picks the times and starts art and sound, Cooking marks the batch complete,
 * and CookingBurn and GetFood add something of their own for the pans only. Upgrade levels are
 * read as a stage begins and built into many of the animation and picture names, so art and level
 * stay in step.
 */
#include "level/kitchen/ClockRes6.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes6);

using namespace ClockResSteps;
using G = GameSettingStations;

namespace {
std::string S(const StationUpgradeLevel& l) { return std::to_string(l.get()); }
}  // namespace

// Prefers the effect skeleton of the product's ItemSpine and falls back to the product's own;
// without a product the result is null. SetData and Cooking both ask here, so "Idle" lands on the
// skeleton that played "ChanGio".
engine::SkeletonGraphic* ClockRes6::CutterSkeleton() const {
    if (!ObjProduct) return nullptr;
    ItemSpine* spine = ObjProduct->gameObject()->GetComponent<ItemSpine>();
    return spine && spine->itemEffect ? spine->itemEffect.get() : ObjProduct.get();
}

void ClockRes6::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
        StateBurn(false);
        TimeCook = Common::Res6_TimeCookBread;
        TimeBurnt = Common::Res6_TimeBurntBread;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, "naubanh" + S(G::Res6_Bread_Up), false, KitchenArt::Speed(0.83f, Common::Res6_TimeCookBread));
        // The bread pan names Pan2 for start, end and burnt alike; a change to one of these calls
        // needs the same change in the other two.
        GroupStart(Pan2());
        break;
    case TypeClock::PAN2:
        StateBurn(false);
        TimeCook = Common::Res6_TimeCookEgg;
        TimeBurnt = Common::Res6_TimeBurntEgg;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, "banhsong", true, KitchenArt::Speed(1.f, Common::Res6_TimeCookEgg));
        GroupStart(Pan1());
        break;
    case TypeClock::PAN3:
        GroupStart(Pan3());
        TimeCook = Common::Res6_TimeCookCake;
        KitchenArt::Reinit(ObjProduct);
        KitchenArt::Play(ObjProduct, "Lo" + S(G::Res6_CakeMachine_Up) + "-nau", true);
        break;
    case TypeClock::PAN4:
        GroupStart(Pan4());
        TimeCook = Common::Res6_TimeCookFood;
        KitchenArt::Play(CutterSkeleton(), "ChanGio", true, KitchenArt::Speed(3.333f, TimeCook));
        break;
    default: break;
    }
}

void ClockRes6::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
        DonePop();
        // Both pans join "chin" to their own level: bread at level 2 plays "chin2".
        KitchenArt::Play(ObjProduct, "chin" + S(G::Res6_Bread_Up), true);
        isComplete = true;
        GroupEnd(Pan2());
        break;
    case TypeClock::PAN2:
        DonePop();
        KitchenArt::Play(ObjProduct, "chin" + S(G::Res6_Egg_Up), true);
        isComplete = true;
        GroupEnd(Pan1());
        break;
    case TypeClock::PAN3: {
        DonePop();
        const int k = G::Res6_CakeMachine_Up.get();
        KitchenArt::Play(ObjProduct, "Lo" + std::to_string(k) + "-idle", false);
        for (int i = 0; i < k && i < 3; ++i) {
            // A portion still on show is left alone: with level 3 and portion 1 shown, portions 0
            // and 2 are filled, along with storage slots 6 and 8.
            if (PortionShown(i)) continue;
            FillPortion(i, "icream2_" + S(G::Res6_Cake_Up), false);
            FillStorage(i + 6, 10, false);
        }
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    }
    case TypeClock::PAN4:
        DonePop();
        KitchenArt::Play(CutterSkeleton(), "Idle", false);
        // Unlike the cake machine, the cutter hands the whole count to SetPortions and makes no
        // storage call here.
        SetPortions(G::Res6_FoodCook_Up.get(), "Meat" + S(G::Res6_Meat_Up), false);
        isComplete = true;
        GroupEnd(Pan4());
        gameObject()->SetActive(false);
        break;
    default: break;
    }
}

void ClockRes6::CookingBurn() {
    ClockBase::CookingBurn();
    if (_typeClock == TypeClock::PAN1) {
        GroupBurnt(Pan2());
        KitchenArt::Play(ObjProduct, "chay" + S(G::Res6_Bread_Up), false);
    } else if (_typeClock == TypeClock::PAN2) {
        GroupBurnt(Pan1());
        KitchenArt::Play(ObjProduct, "chay", false);
    } else {
        // Keeps Burn and the burnt state to the two pans.
        return;
    }
    Burn = true;
    StateBurn(true);
}

void ClockRes6::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1 || _typeClock == TypeClock::PAN2) KitchenArt::Play(ObjProduct, "chao-idle", true);
}
