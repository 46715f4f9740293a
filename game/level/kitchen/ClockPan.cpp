/*
 * Cooks, burns and empties a pan whose animation names are built from the capped level of idItem
 * plus a state suffix. SetData chooses the times by clock type, and PAN1 and PAN2 then go on to
 * art, effects and sound. Cooking marks the food complete and CookingBurn marks it burnt, both
 * playing the matching art.
 */
#include "level/kitchen/ClockPan.h"

#include <algorithm>

#include "data/database/Common.h"
#include "effects/ClockEffect.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/ManageSoundBase.h"

REGISTER_COMPONENT(ClockPan);

int ClockPan::GetIndexUpgrade(int item) const { return std::min(3, KitchenArt::Level(item)); }

// Past a HasArt check the type is PAN1 or PAN2, so a null result there means that group's Instance
// is unset. Callers test for it and carry on without sound.
ManageSoundBase* ClockPan::Group() const {
    if (_typeClock == TypeClock::PAN1) return ManageSoundPan1::Instance.get();
    if (_typeClock == TypeClock::PAN2) return ManageSoundPan2::Instance.get();
    return nullptr;
}

void ClockPan::SetData() {
    // Item 1 is the drink machine, so the pans read the generic times one item on.
    switch (_typeClock) {
    case TypeClock::PAN1: TimeCook = Common::Res_TimeCookPan2; TimeBurnt = Common::Res_TimeBurntPan2; break;
    case TypeClock::PAN2:
    case TypeClock::PAN3: TimeCook = Common::Res_TimeCookPan3; TimeBurnt = Common::Res_TimeBurntPan3; break;
    case TypeClock::PAN4: TimeCook = Common::Res_TimeCookPan4; TimeBurnt = Common::Res_TimeBurntPan4; break;
    default: break;
    }
    // PAN3 and PAN4 leave here with only their times set, so this check has to stay below the
    // switch.
    if (!HasArt()) return;
    StateBurn(false);
    if (_clockEffect) _clockEffect->OnPlayEffect1();
    if (ObjProduct) ObjProduct->gameObject()->SetActive(true);
    // TimeCook feeds the speed, so it must be chosen above. An item at level 5 is capped and plays
    // "Lv3_song".
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(idItem)) + "_song", true, KitchenArt::Speed(timeAnim, TimeCook));
    if (ManageSoundBase* g = Group()) g->CheckPlaySound();
}

void ClockPan::Cooking() {
    if (!HasArt()) return;
    if (_clockEffect) _clockEffect->OnPlayEffect2();
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(idItem)) + "_chin", true);
    isComplete = true;
    if (ManageSoundBase* g = Group()) g->CheckStopSound();
}

void ClockPan::CookingBurn() {
    // The base step runs for each type, before the art check can return.
    ClockBase::CookingBurn();
    if (!HasArt()) return;
    if (ManageSoundBase* g = Group()) g->PlayBurnedSound();
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(idItem)) + "_chay", true);
    Burn = true;
    StateBurn(true);
}

void ClockPan::GetFood() {
    ClockBase::GetFood();
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(idItem)) + "_empty", true);
}

bool ClockPan::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"idItem", "timeAnim"});
    return engine::ReadProp(props, "idItem", idItem, error) && engine::ReadProp(props, "timeAnim", timeAnim, error);
}
