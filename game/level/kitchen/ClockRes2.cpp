/*
 * Drives two pans that can burn and a yogurt machine that fills portions. PAN1 and PAN2 go from
 * SetData to Cooking and on to CookingBurn, and GetFood returns them to "empty"; PAN3 has no burnt
 * stage here, and its Cooking step hands out portions and deactivates the clock. The pans also
 * have work that outlives a single call, a routine and delayed animations, which GetFood has to
 * cancel. Station upgrade levels decide how many dispensers run and which art they show.
 */
#include "level/kitchen/ClockRes2.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "data/database/Common.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes2);

using namespace ClockResSteps;
using G = GameSettingStations;

namespace {
// A one-shot animation some time later, dropped if the skeleton is gone or collected meanwhile.
void PlayLater(const engine::Handle<engine::SkeletonGraphic>& skeleton, float delay, std::string name, bool loop) {
    if (!skeleton) return;
    // The skeleton is the tween target so that GetFood can cancel the call through Tweens::Kill;
    // left pending, a delayed "chin" could play over "empty" on a pan already cleared.
    engine::Tweens::DelayedCall(delay, [skeleton, name, loop] { KitchenArt::Play(skeleton, name, loop); }).SetTarget(skeleton.get());
}
}  // namespace

void ClockRes2::Awake() {
    ClockBase::Awake();
    for (const std::string& p : creamPaths_) animCream.push_back(Require<engine::SkeletonGraphic>(p));
}

void ClockRes2::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
        StateBurn(false);
        TimeCook = Common::Res2_TimeCookEgg;
        TimeBurnt = Common::Res2_TimeBurntEgg;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, "nau", true, 2.f);
        GroupStart(Pan1());
        if (AudioManage::instance) AudioManage::instance->PlayBeatEggSound();
        break;
    case TypeClock::PAN2:
        StateBurn(false);
        TimeCook = Common::Res2_TimeCookFlour;
        TimeBurnt = Common::Res2_TimeBurntFlour;
        StartPop();
        if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
        KitchenArt::Play(ObjProduct, "dong", false, 2.f);
        StartRoutine(FlourRoutine());
        GroupStart(Pan2());
        break;
    case TypeClock::PAN3: {
        GroupStart(Pan3());
        TimeCook = Common::Res2_TimeCookBread;
        const int y = G::Res2_MachineYogurt_Up.get();
        const std::string c = std::to_string(G::Res2_Yogurt_Up.get());
        // The level can exceed the number of dispensers configured, so the list size bounds the
        // loop as well: level 3 with two dispensers runs two.
        for (int i = 0; i < y && i < static_cast<int>(animCream.size()); ++i)
            KitchenArt::Play(animCream[static_cast<size_t>(i)], "lv" + c + "-active", false, KitchenArt::Speed(4.f, TimeCook));
        break;
    }
    default: break;
    }
}

engine::Routine ClockRes2::FlourRoutine() {
    // Either condition ends the routine before its wait, leaving the "dong" clip that SetData
    // started.
    if (GameSetting::isUsingFaskcook || Required<TutorialGate>::Get().StepShowing()) co_return;
    co_await engine::Wait(0.5f);
    // The pan may have finished during the wait; without this check "song" would replace the
    // cooked "chin" art.
    if (!ObjProduct || ObjProduct->animationName() == "chin") co_return;
    // The half second already waited is taken off: a cook time of 3 leaves 2.5. A time below 0.5
    // gives a negative rest, so 0.3 yields -0.2, which the next line turns into 0.2.
    const float left = Common::Res2_TimeCookFlour - 0.5f;
    KitchenArt::Play(ObjProduct, "song", false, KitchenArt::Speed(1.f, left < 0 ? -left : left));
}

void ClockRes2::Cooking() {
    Required<TutorialGate>::Get().DropHint(this);
    switch (_typeClock) {
    case TypeClock::PAN1:
        DonePop();
        KitchenArt::Play(ObjProduct, "chin", true);
        isComplete = true;
        GroupEnd(Pan1());
        break;
    case TypeClock::PAN2:
        DonePop();
        // Without isNofire the "mo" clip gets 0.33 seconds before the looping "chin" takes over.
        if (GameSetting::isNofire) {
            KitchenArt::Play(ObjProduct, "chin", true);
        } else {
            KitchenArt::Play(ObjProduct, "mo", false);
            PlayLater(ObjProduct, 0.33f, "chin", true);
        }
        isComplete = true;
        GroupEnd(Pan2());
        break;
    case TypeClock::PAN3: {
        DonePop();
        KitchenArt::Play(ObjProduct, "idle", false);
        const int y = G::Res2_MachineYogurt_Up.get();
        SetPortions(y, "kem_lv" + std::to_string(G::Res2_Yogurt_Up.get()), true);
        for (int i = 0; i < y && i < static_cast<int>(animCream.size()); ++i)
            KitchenArt::Play(animCream[static_cast<size_t>(i)], "idle", true);
        isComplete = true;
        GroupEnd(Pan3());
        gameObject()->SetActive(false);
        break;
    }
    default: break;
    }
}

void ClockRes2::CookingBurn() {
    ClockBase::CookingBurn();
    if (_typeClock == TypeClock::PAN1) {
        GroupBurnt(Pan1());
        KitchenArt::Play(ObjProduct, "chay", false);
        PlayLater(ObjProduct, 0.5f, "chay", false);
    } else if (_typeClock == TypeClock::PAN2) {
        GroupBurnt(Pan2());
        KitchenArt::Play(ObjProduct, "chay", false);
    } else {
        // Other types return before Burn is set and the burnt state is shown.
        return;
    }
    Burn = true;
    StateBurn(true);
}

void ClockRes2::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1 || _typeClock == TypeClock::PAN2) {
        // Ends a FlourRoutine still in its wait, which could otherwise start "song" on the emptied
        // pan.
        StopAllRoutines();
        if (ObjProduct) engine::Tweens::Kill(ObjProduct.get());
        KitchenArt::Play(ObjProduct, "empty", false);
    } else if (ObjProduct) {
        ObjProduct->gameObject()->SetActive(false);
    }
}

bool ClockRes2::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.push_back("animCream");
    return engine::ReadProp(props, "animCream", creamPaths_, error);
}
