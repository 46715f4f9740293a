/*
 * Does the work around one play of a level in two ways. Using boosters, pausing, resuming and
 * removing customers are passed straight to the installed GameSettingLevelOps, so that object must
 * be in place before any of them is called. The resets and level-number helpers work directly on
 * the static fields of GameSetting and take effect at once for every reader. The resets are split
 * by concern and only ResetGP calls another one, so a full restart needs several calls.
 */
#include "core/state/GameSettingLevel.h"

#include <array>
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "engine/l10n/Localization.h"

void GameSettingLevel::OnUseBoostLevelscreen() {
    Required<GameSettingLevelOps>::Get().OnUseBoostLevelscreen();
}
void GameSettingLevel::UsingBoostFastService() {
    Required<GameSettingLevelOps>::Get().UsingBoostFastService();
}
void GameSettingLevel::CheckNumUseBoost() { Required<GameSettingLevelOps>::Get().CheckNumUseBoost(); }
void GameSettingLevel::OnPauseGame() { Required<GameSettingLevelOps>::Get().OnPauseGame(); }
void GameSettingLevel::UnPauseGame() { Required<GameSettingLevelOps>::Get().UnPauseGame(); }
void GameSettingLevel::DestroyAllCus() { Required<GameSettingLevelOps>::Get().DestroyAllCus(); }

// Leaves the win and lose flags and the booster marks alone; ResetGP clears those.
void GameSettingLevel::ResetDataGameplay() {
    GameSetting::isHungry = GameSetting::isItemFire = GameSetting::isItemRecebin = false;
    GameSetting::Current_Coins = GameSetting::Current_Dishes = GameSetting::Current_Likes = 0;
    GameSetting::Coins_Recycle = GameSetting::Coins_Combo = GameSetting::Coins_DecoBonus = 0;
    GameSetting::Coins_Tip = GameSetting::Coin_New_DW = 0;
}

// Does not touch the live score or the Count_ fields, which have their own resets.
void GameSettingLevel::ResetGP() {
    GameSetting::isGamewin = GameSetting::isNeedTimer = GameSetting::isNeedCus = GameSetting::isGameLose = false;
    ResetAddScoreBoost();
}

void GameSettingLevel::ResetAddScoreBoost() {
    GameSetting::numUseBoost = 0;
    // The loop takes addresses so that it writes the shared fields themselves. A mark missing from
    // this list would stay set into the next play. BurnDaily is cleared here as well, although it
    // has no booster number.
    for (bool* mark : {&GameSetting::isUseBoost1, &GameSetting::isUseBoost2, &GameSetting::isUseBoost3,
                       &GameSetting::isUseBoost4, &GameSetting::isUseBoost5, &GameSetting::isUseBoost6,
                       &GameSetting::isUseBoost7, &GameSetting::isUseBoost8, &GameSetting::isUseBoost9,
                       &GameSetting::isUseBoost10, &GameSetting::isUseBoost11, &GameSetting::isUseBoost12,
                       &GameSetting::isUseBoost26, &GameSetting::BurnDaily})
        *mark = false;
}

// Not part of ResetGP, so these counts run on until this is called.
void GameSettingLevel::ResetCountUsingBoost() {
    GameSetting::Count_FastService = GameSetting::Count_NMC = GameSetting::Count_NMT = 0;
    GameSetting::Count_2nd = GameSetting::Count_Pacitence = 0;
}

// Subtracts the levels of the world's earlier restaurants: in world 1, restaurant 3, level 35
// gives 35 - 30 = 5. The result is not clamped, so a level below the restaurant's range comes out
// as 0 or negative.
int GameSettingLevel::CheckLevelRest() {
    const int level = GameSetting::Num_Levels;
    const int res = GameSetting::IDRestaurant;
    switch (GameSetting::IDWorldMap) {
        case 1:
            switch (res) {
                case 1: return level;
                case 2: return level - 10;
                case 3: return level - 30;
                case 4: return level - 60;
                default: return 0;
            }
        // Worlds 2 and 3 share one table, pairing restaurants 5 to 7 with 8 to 10. Level 45 in
        // restaurant 6 or 9 gives 15. The restaurant is not checked against the world.
        case 2:
        case 3:
            switch (res) {
                case 5: case 8: return level;
                case 6: case 9: return level - 30;
                case 7: case 10: return level - 60;
                default: return 0;
            }
        default: return 0;
    }
}

// Every type except 2 and 3 counts as a coin goal, including the default 0.
bool GameSettingLevel::CheckTypeLevel() {
    return GameSetting::Type_Level != 2 && GameSetting::Type_Level != 3;
}

std::string GameSettingLevel::OnGetGoalDescription(int type) {
    // Position is the mapping: type 4 reads index 3, "Levscreen9". The numbers in the terms do not
    // follow the type, so the order must stay.
    static constexpr std::array<const char*, 6> terms{"Levscreen5", "Levscreen3", "Levscreen6",
                                                      "Levscreen9", "Levscreen7", "Levscreen8"};
    if (type < 1 || type > 6) return {};
    return engine::Localization::GetTranslation(terms[static_cast<size_t>(type - 1)]);
}

int GameSettingLevel::SetCurrentLevelTracking(int level, int stage) {
    // First level of each stage of each world, in the order the numbers run on.
    static constexpr int offsets[3][3]{{0, 90, 180}, {270, 400, 530}, {660, 780, 900}};
    // The world comes from the global state, not from the caller, so it must already match the
    // level passed in. World 2, stage 3, level 10 gives 10 + 530 = 540.
    const int world = GameSetting::IDWorldMap;
    // Outside the table the level comes back unchanged, which also keeps the indexes below in
    // range.
    if (world < 1 || world > 3 || stage < 1 || stage > 3) return level;
    return level + offsets[world - 1][stage - 1];
}

std::string GameSettingLevel::GetLevelTrackingFormat(int level) { return std::to_string(level); }
