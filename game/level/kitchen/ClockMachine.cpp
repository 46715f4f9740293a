/*
 * Works as the fourth pan only; for other clock types both steps return without doing anything.
 * SetData sets the cook time and loops the art for the level of IdFood, while Cooking counts
 * portions by the level of IdMachine. The finished batch is written to LstCoffee and mirrored by
 * the FriedFood objects, after which the clock deactivates its own object.
 */
#include "level/kitchen/ClockMachine.h"

#include <algorithm>

#include "data/database/Common.h"
#include "effects/ClockEffect.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/ManageSoundBase.h"

REGISTER_COMPONENT(ClockMachine);

// Levels above 3 count as 3, the number of slots that Cooking fills.
int ClockMachine::GetIndexUpgrade(int item) const { return std::min(3, KitchenArt::Level(item)); }

void ClockMachine::SetData() {
    if (_typeClock != TypeClock::PAN4) return;
    if (ManageSoundPan4::Instance) ManageSoundPan4::Instance->CheckPlaySound();
    TimeCook = Common::Res_TimeCookPan4;
    KitchenArt::Reinit(ObjProduct);
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(IdFood)), true);
}

void ClockMachine::Cooking() {
    if (_typeClock != TypeClock::PAN4) return;
    if (_clockEffect) _clockEffect->OnPlayEffect2();
    const int portions = GetIndexUpgrade(IdMachine);
    KitchenArt::Play(ObjProduct, "open" + std::to_string(portions), true);
    if (LstCoffee.size() < 3) LstCoffee.resize(3, 0);
    // A batch rewrites the first three slots instead of adding to them: with 2 portions LstCoffee
    // becomes 1, 1, 0 and the third FriedFood object is hidden.
    for (int i = 0; i < 3; ++i) {
        LstCoffee[static_cast<size_t>(i)] = i < portions ? 1 : 0;
        if (i < static_cast<int>(FriedFood.size()) && FriedFood[static_cast<size_t>(i)]) FriedFood[static_cast<size_t>(i)]->SetActive(i < portions);
    }
    isComplete = true;
    if (ManageSoundPan4::Instance) ManageSoundPan4::Instance->CheckStopSound();
    gameObject()->SetActive(false);
}

bool ClockMachine::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"IdMachine", "IdFood"});
    return engine::ReadProp(props, "IdMachine", IdMachine, error) && engine::ReadProp(props, "IdFood", IdFood, error);
}
