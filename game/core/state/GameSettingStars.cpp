#include "core/state/GameSettingStars.h"
#include "core/state/GameSettingHooks.h"

namespace {
GameSettingStarsHooks& hooks = gameSettingStarsHooks;
}  // namespace

int GameSettingStars::GetKeyUnlock() { return hooks.GetKeyUnlock ? hooks.GetKeyUnlock() : 0; }
void GameSettingStars::SetKeyUnlock(int key) { if (hooks.SetKeyUnlock) hooks.SetKeyUnlock(key); }
bool GameSettingStars::CheckKeyDone(int world, int level) {
    return hooks.CheckKeyDone ? hooks.CheckKeyDone(world, level) : false;
}
bool GameSettingStars::CheckCardDone(int world, int level) {
    return hooks.CheckCardDone ? hooks.CheckCardDone(world, level) : false;
}
bool GameSettingStars::CheckFullStarRes(int restaurant) {
    return hooks.CheckFullStarRes ? hooks.CheckFullStarRes(restaurant) : false;
}
bool GameSettingStars::CheckFullStarGroup(int world, int level) {
    return hooks.CheckFullStarGroup ? hooks.CheckFullStarGroup(world, level) : false;
}
bool GameSettingStars::CheckFullKeyGroup(int level) {
    return hooks.CheckFullKeyGroup ? hooks.CheckFullKeyGroup(level) : false;
}
void GameSettingStars::SetLevelStartEndGroup(int level) {
    if (hooks.SetLevelStartEndGroup) hooks.SetLevelStartEndGroup(level);
}
bool GameSettingStars::CheckFullStarGame() {
    return hooks.CheckFullStarGame ? hooks.CheckFullStarGame() : false;
}
bool GameSettingStars::CheckFullLevel() { return hooks.CheckFullLevel ? hooks.CheckFullLevel() : false; }
int GameSettingStars::GetCurrentKeyRes(int restaurant) {
    return hooks.GetCurrentKeyRes ? hooks.GetCurrentKeyRes(restaurant) : 0;
}
void GameSettingStars::SetlevelKey() { if (hooks.SetlevelKey) hooks.SetlevelKey(); }
int GameSettingStars::Get_CurrentRes(int level, int world) {
    return hooks.Get_CurrentRes ? hooks.Get_CurrentRes(level, world) : 0;
}
bool GameSettingStars::CanShowText(int levelScreenLevel) {
    return hooks.CanShowText ? hooks.CanShowText(levelScreenLevel) : false;
}
