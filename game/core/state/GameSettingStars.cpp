#include "core/state/GameSettingStars.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"

int GameSettingStars::GetKeyUnlock() { return Required<GameSettingStarsOps>::Get().GetKeyUnlock(); }
void GameSettingStars::SetKeyUnlock(int key) { Required<GameSettingStarsOps>::Get().SetKeyUnlock(key); }
bool GameSettingStars::CheckKeyDone(int world, int level) {
    return Required<GameSettingStarsOps>::Get().CheckKeyDone(world, level);
}
bool GameSettingStars::CheckCardDone(int world, int level) {
    return Required<GameSettingStarsOps>::Get().CheckCardDone(world, level);
}
bool GameSettingStars::CheckFullStarRes(int restaurant) {
    return Required<GameSettingStarsOps>::Get().CheckFullStarRes(restaurant);
}
bool GameSettingStars::CheckFullStarGroup(int world, int level) {
    return Required<GameSettingStarsOps>::Get().CheckFullStarGroup(world, level);
}
bool GameSettingStars::CheckFullKeyGroup(int level) {
    return Required<GameSettingStarsOps>::Get().CheckFullKeyGroup(level);
}
void GameSettingStars::SetLevelStartEndGroup(int level) {
    Required<GameSettingStarsOps>::Get().SetLevelStartEndGroup(level);
}
bool GameSettingStars::CheckFullStarGame() {
    return Required<GameSettingStarsOps>::Get().CheckFullStarGame();
}
bool GameSettingStars::CheckFullLevel() { return Required<GameSettingStarsOps>::Get().CheckFullLevel(); }
int GameSettingStars::GetCurrentKeyRes(int restaurant) {
    return Required<GameSettingStarsOps>::Get().GetCurrentKeyRes(restaurant);
}
void GameSettingStars::SetlevelKey() { Required<GameSettingStarsOps>::Get().SetlevelKey(); }
int GameSettingStars::Get_CurrentRes(int level, int world) {
    return Required<GameSettingStarsOps>::Get().Get_CurrentRes(level, world);
}
bool GameSettingStars::CanShowText(int levelScreenLevel) {
    return Required<GameSettingStarsOps>::Get().CanShowText(levelScreenLevel);
}
