/*
 * Answers questions about level progress and customer waiting time from the world map managers,
 * the preferences and the shared GameSetting values. Progress is reached through Data(), and
 * without a DataManager levels read as 0 and unlock writes are skipped. Not every query is a pure
 * read: OnGetLevel, and CheckUnlockLevel through it, can write world 1's unlock state, and
 * OnGetTimeWait can count a boost use.
 */
#include "data/store/GameData.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/constants/PlayerPrefKey.h"
#include "core/state/GameSetting.h"
#include "data/database/Common.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace GameSupport {

namespace {

// May return null, so each caller tests the result; the warning is logged once, not on every
// query.
DataManager* Data() {
    DataManager* data = DataManager::GetInstance();
    if (!data) engine::Log::WarningOnce("GameData.NoDataManager", "GameData: no DataManager, levels read as 0");
    return data;
}

}  // namespace

std::string GameData::userFacebookEmail() { return engine::Prefs::GetString(PlayerPrefKey::USER_FACEBOOK_EMAIL, ""); }

void GameData::SetuserFacebookEmail(std::string_view email) { DataUtils::SetString(PlayerPrefKey::USER_FACEBOOK_EMAIL, email); }

// Only the presence of the entry counts, not its value.
bool GameData::isSubscriber() { return engine::Prefs::HasKey("isSubscriber"); }

void GameData::SetisSubscriber(bool) { DataUtils::SetInt("isSubscriber", 1); }

void GameData::OnSetLevelUnlock(int mapId, int _levelUnlock) {
    if (DataManager* data = Data()) data->GetDataWorldmapManager(mapId).SetUnlockState(_levelUnlock);
}

int GameData::OnGetLevel(int mapId) {
    DataManager* data = Data();
    if (!data) return 0;
    // Resolved before the lookup and the switch, so the current world's own cap applies to it.
    const int world = mapId == 0 ? GameSetting::IDWorldMap : mapId;
    const int unlocked = data->GetDataWorldmapManager(world).UnlockState();
    // A finished world 1 with every key collected must read as finished wherever it is asked from.
    if (unlocked == TOTAL_LEVEL_WORLD1 && data->GetWorldMapKeys(1) == TOTAL_LEVEL_WORLD1) {
        OnSetLevelUnlock(1, TOTAL_LEVEL_WORLD1);
    }
    // A stored 95 for world 1 reads as 90. Worlds without a case are returned uncapped.
    switch (world) {
        case 1: return std::min(unlocked, TOTAL_LEVEL_WORLD1);
        case 2: return std::min(unlocked, TOTAL_LEVEL_WORLD2);
        case 3: return std::min(unlocked, TOTAL_LEVEL_WORLD3);
        default: return unlocked;
    }
}

bool GameData::CheckUnlockLevel(int lvUnlock) {
    // The offsets are running totals of the world sizes, 90 and 90 + 130 = 220, and must change
    // along with the TOTAL_LEVEL_WORLD constants. Level 220 asks world 2 for level 130, and 221
    // asks world 3 for level 1.
    if (lvUnlock > 220) return OnGetLevel(3) >= lvUnlock - 220;
    if (lvUnlock > 90) return OnGetLevel(2) >= lvUnlock - 90;
    return OnGetLevel(1) >= lvUnlock;
}

float GameData::OnGetTimeWait() {
    float base = GameSetting::TIME_CUS;
    if (GameSetting::IDRestaurant == 1) {
        base += static_cast<float>(Common::Res1_DecoFlower_Bonus + Common::Res1_DecoChair_Bonus);
    }
    float percent = 0.f;
    if (engine::Prefs::GetString(PlayerPrefKey::TYPE_USE_BURGER, "") == PlayerPrefKey::DELTA_CUSTOMER_PATIENCE_BURGER) {
        const std::string_view key = PlayerPrefKey::DELTA_CUSTOMER_PATIENCE_BURGER;
        // The integer read is the fallback for the float read, so a percentage stored as an
        // integer is still used when there is no float.
        percent = engine::Prefs::GetFloat(key, static_cast<float>(engine::Prefs::GetInt(key, 0)));
    }
    if (GameSetting::useBoost12) {
        percent += GameSetting::valueBoost_12;
        // The flag limits the count to one use until it is reset elsewhere; the bonus itself
        // applies on every call.
        if (!GameSetting::isUseBoost12) {
            GameSetting::isUseBoost12 = true;
            GameSetting::numUseBoost += 1;
        }
    }
    // Percentages are summed before use and also raise the decoration bonus: a base of 20 with 10
    // and 15 percent gives 25.
    return base + base * percent / 100.f;
}

}  // namespace GameSupport

#if GRILLMOOR_QA_TOOLS

void GameData::SetTutorialBoostUsingTestbtn(int level) {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    // The first number names the tutorial and, less one, gives the BOOST_TYPE value: 10 stands for
    // TUTORIAL_BOOST_10 and value 9.
    const std::array<std::pair<int, int>, 7> boosters{{{1, GameSetting::lvUnlockBoost_1},
                                                       {3, GameSetting::lvUnlockBoost_3},
                                                       {4, GameSetting::lvUnlockBoost_4},
                                                       {5, GameSetting::lvUnlockBoost_5},
                                                       {6, GameSetting::lvUnlockBoost_6},
                                                       {10, GameSetting::lvUnlockBoost_10},
                                                       {11, GameSetting::lvUnlockBoost_11}}};
    for (auto [number, unlockLevel] : boosters) {
        // A booster that unlocks exactly at `level` is skipped too.
        if (unlockLevel >= level) continue;
        const std::string tutorial = "TUTORIAL_BOOST_" + std::to_string(number);
        if (!GameSetting::HasTutorial(tutorial))
            manager->GetDataCurrency().AddBooster(static_cast<BOOST_TYPE>(number - 1), 3, "", "", nullptr, true,
                                                  CURRENCY_CHANGE_TYPE::EARNED);
        GameSetting::SetTutorial(tutorial, 1);
    }
    if (level > 11) GameSetting::SetTutorial("TUTORIAL_COLLECT_KEY", 1);
}

#endif
