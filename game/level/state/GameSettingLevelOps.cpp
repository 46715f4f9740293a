/*
 * Carries out the level-side work behind GameSettingLevel: charging chosen boosters, serving
 * customers in bulk, counting a daily task, and pausing, resuming or clearing the customers. The
 * methods keep no state of their own; they work on GameSetting's static flags and its
 * LstCustomerCreate list. A single static object is handed to Required during static
 * initialisation, which is how callers reach these bodies.
 */
#include "core/state/GameSettingLevel.h"

#include <array>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingOps.h"
#include "core/state/GameSettingTutorial.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"

namespace {

// The bodies of GameSettingLevel, which reach the level, its customers and the stores; installed below.
struct GameSettingLevelBodies final : GameSettingLevel, GameSettingLevelOps {
    void OnUseBoostLevelscreen() override;
    void UsingBoostFastService() override;
    void CheckNumUseBoost() override;
    void OnPauseGame() override;
    void UnPauseGame() override;
    void DestroyAllCus() override;
};

}  // namespace

void GameSettingLevelBodies::OnUseBoostLevelscreen() {
    DataManager* manager = DataManager::GetInstance();
    if (!manager) return;
    struct Chosen { bool on; bool unlimited; BOOST_TYPE type; };
    // A booster is charged one unit only when it is chosen and not unlimited: isNofire set with
    // isBoost1INF clear passes -1 for BOOST1, while both set charges nothing.
    const std::array<Chosen, 5> chosen{{{GameSetting::isNofire, GameSetting::isBoost1INF, BOOST_TYPE::BOOST1},
                                        {GameSetting::isUsingFaskcook, GameSetting::isBoost6INF, BOOST_TYPE::BOOST6},
                                        {GameSetting::isDoubleCoin, GameSetting::isBoost3INF, BOOST_TYPE::BOOST3},
                                        {GameSetting::useBoost11, GameSetting::isBoost11INF, BOOST_TYPE::BOOST11},
                                        {GameSetting::useBoost26, GameSetting::isBoost26INF, BOOST_TYPE::BOOST26}}};
    for (const Chosen& c : chosen)
        if (c.on && !c.unlimited)
            manager->m_DataCurrency().AddBooster(c.type, -1, "", "", nullptr, true, CURRENCY_CHANGE_TYPE::EARNED);
}

void GameSettingLevelBodies::UsingBoostFastService() {
    // Nine passes over ids 0 to 25 make up to 234 calls; the level is looked up before each one,
    // so the rest are skipped if it goes away.
    for (int pass = 0; pass < 9; ++pass)
        for (int id = 0; id <= 25; ++id)
            if (GameManage* level = GameManage::Instance())
                level->ServeCustomer(id, nullptr, nullptr, nullptr, false, false, true, nullptr);
}

void GameSettingLevelBodies::CheckNumUseBoost() {
    auto group = ConnectDB::_tableDailyTask.find(1);
    if (group == ConnectDB::_tableDailyTask.end() || group->second.empty()) return;
    const int goal = group->second.front().Goal;
    if (GameSetting::numUseBoost == goal) GameSettingTutorial::AddScoreDailyTask(1, goal);
}

void GameSettingLevelBodies::OnPauseGame() {
    if (GameSetting::isOnPause) return;
    // Set before the customers are told, so a repeated pause stops at the guard above and no
    // animation is paused twice.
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
    // Drops the entries that did not remove themselves, null ones included.
    GameSetting::LstCustomerCreate.clear();
}

namespace {

GameSettingLevelBodies bodies;
// The comma expression exists to run Install while a namespace-scope constant is being
// initialised.
const bool installedGameSettingLevelBodies = (Required<GameSettingLevelOps>::Install(&bodies), true);

}  // namespace
