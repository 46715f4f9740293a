#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingKitchenHooks& hooks = gameSettingKitchenHooks;
}  // namespace

void GameSettingKitchen::UsingBoostCook() { if (hooks.UsingBoostCook) hooks.UsingBoostCook(); }
void GameSettingKitchen::StopSoundClock() { if (hooks.StopSoundClock) hooks.StopSoundClock(); }
void GameSettingKitchen::PlaySoundClock() { if (hooks.PlaySoundClock) hooks.PlaySoundClock(); }
void GameSettingKitchen::AnimFood(engine::GameObject* imgFood, float ValueAnim) {
    if (hooks.AnimFood) hooks.AnimFood(imgFood, ValueAnim);
}
