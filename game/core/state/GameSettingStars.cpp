/*
 * Passes the questions about keys, cards and stars to the GameSettingStarsOps object that Required
 * supplies, fetched on each call, so no progress is kept here. Only the mapping from a level to
 * its restaurant is worked out in place, from fixed bounds.
 */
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
bool GameSettingStars::CanShowText(int levelScreenLevel) {
    return Required<GameSettingStarsOps>::Get().CanShowText(levelScreenLevel);
}

// Takes the level first and the world second, the reverse of CheckKeyDone; both are ints, so
// swapped arguments still compile.
int GameSettingStars::Get_CurrentRes(int level, int world) {
    switch (world) {
        // Levels up to 10 give restaurant 1, 11 to 30 give 2, 31 to 60 give 3 and later ones 4.
        // Level 11 fails > 60, > 30 and < 11, and so ends at 2.
        case 1: return level > 60 ? 4 : level > 30 ? 3 : level < 11 ? 1 : 2;
        // Numbers go on from world 1: up to 30 is 5, 31 to 60 is 6, 61 to 90 is 7, then 8.
        case 2: return level > 90 ? 8 : level > 60 ? 7 : level < 31 ? 5 : 6;
        // Steps of forty: level 80 is still 10, level 81 is 11.
        case 3: return level > 120 ? 12 : level > 80 ? 11 : level < 41 ? 9 : 10;
        default: return 1;
    }
}
