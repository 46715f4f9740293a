/*
 * Passes the kitchen effects on to an operations object fetched through Required, so core needs no
 * knowledge of clocks, mixer or animation; arguments go through unchanged.
 */
#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

void GameSettingKitchen::UsingBoostCook() { Required<GameSettingKitchenOps>::Get().UsingBoostCook(); }
void GameSettingKitchen::StopSoundClock() { Required<GameSettingKitchenOps>::Get().StopSoundClock(); }
void GameSettingKitchen::PlaySoundClock() { Required<GameSettingKitchenOps>::Get().PlaySoundClock(); }
void GameSettingKitchen::AnimFood(engine::GameObject* imgFood, float ValueAnim) {
    Required<GameSettingKitchenOps>::Get().AnimFood(imgFood, ValueAnim);
}
