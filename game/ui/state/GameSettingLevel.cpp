/*
 * Implements the level-wide operations on the shared GameSetting state: resets between plays,
 * boost spending, pausing, clearing customers, and the level numbers used on screen and in
 * tracking. Almost nothing is kept here; the methods read and write GameSetting's static fields
 * and reach the data manager or the running level where they need them. One static object holds
 * the bodies and is registered during static initialisation, which is how callers of
 * GameSettingLevelOps get to them.
 */
#include "core/state/GameSettingLevel.h"

#include <array>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/state/GameSettingOps.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"

namespace {

// The bodies of GameSettingLevel, which reach the level, its customers and the stores; installed below.
struct GameSettingLevelBodies final : GameSettingLevel, GameSettingLevelOps {
    void ResetDataGameplay() override;
    void ResetGP() override;
    void ResetAddScoreBoost() override;
    void ResetCountUsingBoost() override;
    void OnUseBoostLevelscreen() override;
    void UsingBoostFastService() override;
    void CheckNumUseBoost() override;
    void OnPauseGame() override;
    void UnPauseGame() override;
    void DestroyAllCus() override;
    int CheckLevelRest() override;
    bool CheckTypeLevel() override;
    std::string OnGetGoalDescription(int type) override;
    int SetCurrentLevelTracking(int level, int stage) override;
    std::string GetLevelTrackingFormat(int level) override;
};

}  // namespace

// Clears the running tallies and three item flags only. The outcome flags and boost marks belong
// to ResetGP and the per-boost counters to ResetCountUsingBoost, so a full reset takes all three
// calls.
void GameSettingLevelBodies::ResetDataGameplay() {
    GameSetting::isHungry = GameSetting::isItemFire = GameSetting::isItemRecebin = false;
    GameSetting::Current_Coins = GameSetting::Current_Dishes = GameSetting::Current_Likes = 0;
    GameSetting::Coins_Recycle = GameSetting::Coins_Combo = GameSetting::Coins_DecoBonus = 0;
    GameSetting::Coins_Tip = GameSetting::Coin_New_DW = 0;
}

// Clears the outcome and goal flags, then the boost marks through ResetAddScoreBoost, which can
// also be called alone.
void GameSettingLevelBodies::ResetGP() {
    GameSetting::isGamewin = GameSetting::isNeedTimer = GameSetting::isNeedCus = GameSetting::isGameLose = false;
    ResetAddScoreBoost();
}

// Clears the marks of boosts already used, along with the use count that CheckNumUseBoost compares
// with the daily goal. The flags for boosts chosen on the level screen, such as isNofire or
// useBoost11, are not touched.
void GameSettingLevelBodies::ResetAddScoreBoost() {
    GameSetting::numUseBoost = 0;
    for (bool* mark : {&GameSetting::isUseBoost1, &GameSetting::isUseBoost2, &GameSetting::isUseBoost3,
                       &GameSetting::isUseBoost4, &GameSetting::isUseBoost5, &GameSetting::isUseBoost6,
                       &GameSetting::isUseBoost7, &GameSetting::isUseBoost8, &GameSetting::isUseBoost9,
                       &GameSetting::isUseBoost10, &GameSetting::isUseBoost11, &GameSetting::isUseBoost12,
                       &GameSetting::isUseBoost26, &GameSetting::BurnDaily})
        *mark = false;
}

void GameSettingLevelBodies::ResetCountUsingBoost() {
    GameSetting::Count_FastService = GameSetting::Count_NMC = GameSetting::Count_NMT = 0;
    GameSetting::Count_2nd = GameSetting::Count_Pacitence = 0;
}

// Takes one unit of each boost chosen for the level, unless that boost is currently unlimited.
// With isNofire on and isBoost1INF off, one BOOST1 is spent; with both on, none is.
void GameSettingLevelBodies::OnUseBoostLevelscreen() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    struct Chosen { bool on; bool unlimited; BOOST_TYPE type; };
    // Each row ties a chosen flag to its unlimited flag and its booster type, so a new
    // level-screen boost needs a row here to be charged. The rows copy the flags at this moment.
    const std::array<Chosen, 5> chosen{{{GameSetting::isNofire, GameSetting::isBoost1INF, BOOST_TYPE::BOOST1},
                                        {GameSetting::isUsingFaskcook, GameSetting::isBoost6INF, BOOST_TYPE::BOOST6},
                                        {GameSetting::isDoubleCoin, GameSetting::isBoost3INF, BOOST_TYPE::BOOST3},
                                        {GameSetting::useBoost11, GameSetting::isBoost11INF, BOOST_TYPE::BOOST11},
                                        {GameSetting::useBoost26, GameSetting::isBoost26INF, BOOST_TYPE::BOOST26}}};
    for (const Chosen& c : chosen)
        if (c.on && !c.unlimited)
            manager->m_DataCurrency().AddBooster(c.type, -1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

// Goes through ids 0 to 25 nine times, up to 234 calls, so the same id can be served again on a
// later pass. The level is looked up before each call because serving may end it.
void GameSettingLevelBodies::UsingBoostFastService() {
    for (int pass = 0; pass < 9; ++pass)
        for (int id = 0; id <= 25; ++id)
            if (GameManage* level = GameManage::Instance())
                level->ServeCustomer(id, nullptr, nullptr, nullptr, false, false, true, nullptr);
}

// Reports daily task group 1 when the use count lands exactly on the goal of its first row. With a
// goal of 3, the third use reports and the fourth does not. It must therefore run once after each
// increase of numUseBoost; a second call at the same count would report again.
void GameSettingLevelBodies::CheckNumUseBoost() {
    auto group = ConnectDB::_tableDailyTask.find(1);
    if (group == ConnectDB::_tableDailyTask.end() || group->second.empty()) return;
    const int goal = group->second.front().Goal;
    if (GameSetting::numUseBoost == goal) GameSettingTutorial::AddScoreDailyTask(1, goal);
}

// The flag makes repeated calls harmless: only the change from running to paused reaches the
// customers. UnPauseGame mirrors it, so one resume undoes any number of pauses.
void GameSettingLevelBodies::OnPauseGame() {
    if (GameSetting::isOnPause) return;
    GameSetting::isOnPause = true;
    for (const auto& customer : GameSetting::LstCustomerCreate)
        if (customer) customer->OnPauseAnimation();
}

void GameSettingLevelBodies::UnPauseGame() {
    if (!GameSetting::isOnPause) return;
    GameSetting::isOnPause = false;
    for (const auto& customer : GameSetting::LstCustomerCreate)
        if (customer) customer->UnPauseAnimation();
}

void GameSettingLevelBodies::DestroyAllCus() {
    // Deactivating a customer may make it remove itself from the list; walk a copy.
    const auto customers = GameSetting::LstCustomerCreate;
    for (const auto& customer : customers)
        if (customer) customer->gameObject()->SetActive(false);
    // Customers that did not remove themselves are dropped here, and so are null entries.
    GameSetting::LstCustomerCreate.clear();
}

// Turns the level number that runs on through a world into one counted within the current
// restaurant, by subtracting the levels of the restaurants before it. In world 1, level 15 in
// restaurant 2 becomes 5, and level 75 in restaurant 4 becomes 15. A restaurant that does not fit
// the world gives 0.
int GameSettingLevelBodies::CheckLevelRest() {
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
        case 2:
        // Worlds 2 and 3 share one layout, so restaurants 5 and 8, 6 and 9, and 7 and 10 pair up:
        // level 42 in restaurant 6 or 9 becomes 12.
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

// True for every level type except 2 and 3, including values not known here.
bool GameSettingLevelBodies::CheckTypeLevel() {
    return GameSetting::Type_Level != 2 && GameSetting::Type_Level != 3;
}

// The table's order is the mapping from goal type to term, and it does not follow the numbers in
// the terms: type 2 gives Levscreen3 and type 4 gives Levscreen9. Types count from 1; anything
// outside 1 to 6 returns an empty string before the table is indexed.
std::string GameSettingLevelBodies::OnGetGoalDescription(int type) {
    static constexpr std::array<const char*, 6> terms{"Levscreen5", "Levscreen3", "Levscreen6",
                                                      "Levscreen9", "Levscreen7", "Levscreen8"};
    if (type < 1 || type > 6) return {};
    return engine::Localization::GetTranslation(terms[static_cast<size_t>(type - 1)]);
}

// Makes one number that runs on across all worlds and stages: level 10 of stage 3 in world 2
// becomes 530 + 10 = 540. A level beyond its stage's size, such as 91 in the first stage, would
// share a number with the next stage. An unknown world or stage returns the level unchanged.
int GameSettingLevelBodies::SetCurrentLevelTracking(int level, int stage) {
    // First level of each stage of each world, in the order the numbers run on.
    static constexpr int offsets[3][3]{{0, 90, 180}, {270, 400, 530}, {660, 780, 900}};
    const int world = GameSetting::IDWorldMap;
    if (world < 1 || world > 3 || stage < 1 || stage > 3) return level;
    return level + offsets[world - 1][stage - 1];
}

std::string GameSettingLevelBodies::GetLevelTrackingFormat(int level) { return std::to_string(level); }

namespace {

GameSettingLevelBodies bodies;
// The constant exists only so that its initialiser runs Install at start-up. It must stay below
// bodies, because objects in one source file are initialised in order of definition.
const bool installedGameSettingLevelBodies = (Required<GameSettingLevelOps>::Install(&bodies), true);

}  // namespace
