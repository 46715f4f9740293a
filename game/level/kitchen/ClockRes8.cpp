/*
 * Drives three stations whose branch is chosen by _typeClock, from the start of cooking in SetData
 * to the finished food in Cooking. ConfigureKind stores two optional paths, and Awake later turns
 * them into the handles that the PAN1 branches draw with. PAN1 keeps its object active when done
 * and can go on to the burnt state; PAN3 and PAN4 pass their food on and hide themselves. Each
 * sound group started in SetData has to be the one ended in Cooking.
 */
#include "level/kitchen/ClockRes8.h"

#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "effects/ItemClickEffect.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockResSteps.h"
#include "level/kitchen/ConfigFoodRes8.h"
#include "level/kitchen/KitchenArt.h"

REGISTER_COMPONENT(ClockRes8);

using namespace ClockResSteps;
using G = GameSettingStations;

void ClockRes8::Awake() {
    ClockBase::Awake();
    // An empty path means the clock has no such part; the handle is then left unset, which is why
    // uses of ConfigFood are guarded.
    if (!panPath_.empty()) ObjPan = Require<engine::SkeletonGraphic>(panPath_);
    if (!configFoodPath_.empty()) ConfigFood = Require<ConfigFoodRes8>(configFoodPath_);
}

// Gives the product and the pan the same animation name and speed, so the two skeletons stay in
// step.
void ClockRes8::PlayBoth(const std::string& name, float speed) {
    KitchenArt::Play(ObjProduct, name, true, speed);
    KitchenArt::Play(ObjPan, name, true, speed);
}

void ClockRes8::SetData() {
    switch (_typeClock) {
    case TypeClock::PAN1:
        StateBurn(false);
        TimeCook = Common::Res_TimeCookPan2;
        TimeBurnt = Common::Res_TimeBurntPan2;
        StartPop();
        StateSmoke(true);
        if (ConfigFood) ConfigFood->gameObject()->SetActive(true);
        PlayBoth("Song", KitchenArt::Speed(10.f, Common::Res_TimeCookPan2));
        // Undoes the burnt overlay that CookingBurn may have switched on in an earlier cycle.
        if (ConfigFood && ConfigFood->imgChay) ConfigFood->imgChay->gameObject()->SetActive(false);
        GroupStart(Pan1());
        break;
    case TypeClock::PAN3:
        // Group numbers do not follow the clock kinds here: PAN3 uses Pan4() and PAN4 uses Pan2().
        // Cooking repeats the same pairing, so change both places together.
        GroupStart(Pan4());
        TimeCook = Common::Res_TimeCookPan3;
        KitchenArt::Reinit(ObjProduct);
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(G::Res_Item3_Up.get()) + "_action", true);
        break;
    case TypeClock::PAN4:
        GroupStart(Pan2());
        TimeCook = Common::Res_TimeCookPan4;
        KitchenArt::Reinit(ObjProduct);
        // Two levels build the name: Res_Item4_Up at 2 and Res_Item17_Up at 3 give
        // "Lv2_song_banh3".
        KitchenArt::Play(ObjProduct,
                         "Lv" + std::to_string(G::Res_Item4_Up.get()) + "_song_banh" + std::to_string(G::Res_Item17_Up.get()), true);
        break;
    default: break;
    }
}

void ClockRes8::Cooking() {
    switch (_typeClock) {
    case TypeClock::PAN1:
        DonePop();
        PlayBoth("Chin");
        StateSmoke(false);
        if (ConfigFood) {
            // Fires the dish's click effect from code, if the dish object has one.
            if (auto* press = ConfigFood->gameObject()->GetComponent<ItemClickEffect>()) press->OnClick();
            if (ConfigFood->img1) ConfigFood->img1->SetSprite(KitchenArt::ResSprite("B1_Chin"));
        }
        // The oven keeps its clock shown: the pizza is served straight from it.
        isComplete = true;
        GroupEnd(Pan1());
        break;
    case TypeClock::PAN3: {
        DonePop();
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(G::Res_Item3_Up.get()) + "_idle", false);
        const int plates = G::Res_Item6_Up.get();
        // Level 2 tries slots 3 and 4, and no level goes past slot 5. Because a picture is
        // required, a slot marked full but without a dish object is filled again, here with food
        // 18.
        for (int i = 0; i < plates && i < 3; ++i)
            if (!StorageHolds(i + 3, true)) FillStorage(i + 3, 18, true);
        isComplete = true;
        GroupEnd(Pan4());
        gameObject()->SetActive(false);
        break;
    }
    case TypeClock::PAN4: {
        DonePop();
        const int portions = G::Res_Item4_Up.get();
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(portions) + "_chin", true);
        SetPortions(portions, "Cannoli" + std::to_string(G::Res_Item17_Up.get()), true);
        isComplete = true;
        GroupEnd(Pan2());
        gameObject()->SetActive(false);
        break;
    }
    default: break;
    }
}

void ClockRes8::CookingBurn() {
    ClockBase::CookingBurn();
    // Past this point only PAN1 is handled; the other kinds get just the base step.
    if (_typeClock != TypeClock::PAN1) return;
    GroupBurnt(Pan1());
    PlayBoth("Idle");
    if (ConfigFood && ConfigFood->imgChay) ConfigFood->imgChay->gameObject()->SetActive(true);
    Burn = true;
    StateSmoke(false);
    StateBurn(true);
}

void ClockRes8::GetFood() {
    ClockBase::GetFood();
    if (_typeClock == TypeClock::PAN1) PlayBoth("Idle");
}

bool ClockRes8::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    // Both keys are reported as handled before reading, so they are listed even when a read fails.
    // The first failed read ends the chain and its result is returned.
    handled.insert(handled.end(), {"ObjPan", "ConfigFood"});
    return engine::ReadProp(props, "ObjPan", panPath_, error) && engine::ReadProp(props, "ConfigFood", configFoodPath_, error);
}
