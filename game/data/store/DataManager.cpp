/*
 * Routes questions about player data to the right store in the data model: world and restaurant
 * calls first fetch the store by id, then read or write it. The setters for world levels and level
 * stages let progress rise but not fall. For the upgrade check the class also keeps upgrade
 * boards, and it relies on two function hooks that others install; until the test hook is set, the
 * answer is no.
 */
#include "data/store/DataManager.h"

#include <algorithm>

#include "core/constants/RewardBounds.h"
#include "core/state/GameSetting.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/core/GameObject.h"

// Both objects are made with the manager, because the accessors dereference dataModel without
// testing it.
DataManager::DataManager() : dataTutorial(std::make_unique<DataTutorial>()), dataModel(std::make_unique<DataModel>()) {}

// Static, so it can be called before a manager exists or after it is gone. The result is then null
// and callers have to test for it.
DataModel* DataManager::GetDataModel() {
    DataManager* manager = Instance();
    return manager ? manager->dataModel.get() : nullptr;
}

DataAchievement& DataManager::GetDataAchievement() {
    // The prefix names the store's saved entries, so it is set before the store is handed out for
    // reading or writing. The tutorial and racing calls below do the same.
    dataModel->achievement.SetPrefix("achi");
    return dataModel->achievement;
}

int DataManager::GetWorldmapCoins(int worldId) { return GetDataWorldmapManager(worldId).Coins(); }
void DataManager::SetWorldmapCoins(int worldId, int amount, const AnalyticDatas& a, bool raise) {
    GetDataWorldmapManager(worldId).SetCoin(amount, a, raise);
}
void DataManager::AddWorldmapCoins(int worldId, int amount, const AnalyticDatas& a, bool raise) {
    GetDataWorldmapManager(worldId).AddCoin(amount, a, raise);
}
void DataManager::MinusWorldmapCoins(int worldId, int amount, const AnalyticDatas& a, bool raise) {
    GetDataWorldmapManager(worldId).CostCoin(amount, a, raise);
}

int DataManager::GetWorldMapKeys(int worldId) { return GetDataWorldmapManager(worldId).TotalKeys(); }
void DataManager::SetWorldMapKeys(int worldId, int count) { GetDataWorldmapManager(worldId).SetTotalKeys(count); }
void DataManager::AddWorldmapKeys(int worldId, int count) {
    DataWorldmap& world = GetDataWorldmapManager(worldId);
    world.SetTotalKeys(RewardBounds::Add(world.TotalKeys(), count));
}

int DataManager::GetWorldmapLevels(int worldId) { return GetDataWorldmapManager(worldId).UnlockState(); }
void DataManager::SetWorldmapLevels(int worldId, int level) {
    DataWorldmap& world = GetDataWorldmapManager(worldId);
    // A lower level is dropped silently: with an unlock state of 7, a call with 5 changes nothing,
    // while 7 or 8 is written.
    if (level >= world.UnlockState()) world.SetLevels(level);
}

int DataManager::GetLevelStage(int worldId, int levelId) {
    // Stages are kept per world under the level id as text, so level 12 has the key "12". A level
    // without a stage reads as 0.
    return GetDataWorldmapManager(worldId).dataLevelStage.GetInt(std::to_string(levelId), 0);
}
void DataManager::SetLevelStage(int worldId, int levelId, int stage) {
    DataLevelStage& stages = GetDataWorldmapManager(worldId).dataLevelStage;
    const std::string key = std::to_string(levelId);
    if (stage >= stages.GetInt(key, 0)) stages.SetInt(key, stage);
}

int DataManager::GetTutorial(std::string_view key) {
    dataModel->tutorial.SetPrefix("tutorial");
    return dataModel->tutorial.GetInt(key, 0);
}
void DataManager::SetTutorial(std::string_view key, int state) {
    dataModel->tutorial.SetPrefix("tutorial");
    dataModel->tutorial.SetInt(key, state);
}
int DataManager::GetRacing(std::string_view key) {
    dataModel->eventRacing.SetPrefix("event_racing");
    // A racing key without a value reads as 1, whereas a tutorial key reads as 0.
    return dataModel->eventRacing.GetInt(key, 1);
}
void DataManager::SetRacing(std::string_view key, int state) {
    dataModel->eventRacing.SetPrefix("event_racing");
    dataModel->eventRacing.SetInt(key, state);
}

int DataManager::GetItemUpgradeData(int restaurantId, int itemId) {
    // Only the answer is capped: a stored level of 5 reads as 3 and the record keeps its 5.
    return std::min(GetDataRes(restaurantId).dataUpgrade.GetUpgradeData(itemId).lvl, 3);
}
int DataManager::GetEffectUpgradeData(int restaurantId, int itemId) {
    DataUpgrade& upgrades = GetDataRes(restaurantId).dataUpgrade;
    // A record that was never stored reads as 1, like an unknown level.
    return upgrades.HasRecord(itemId) ? upgrades.GetUpgradeData(itemId).effgp : 1;
}
bool DataManager::NeedPlayEffectInGamePlay(int restaurantId, std::string_view configName) {
    return GetDataRes(restaurantId).NeedPlayEffectInGamePlay(configName);
}
void DataManager::SavePlayEffectInGamePlay(int restaurantId, std::string_view configName) {
    GetDataRes(restaurantId).SavePlayEffectInGamePlay(configName);
}

int DataManager::GetNewestMapId() {
    int newest = 1;
    // The loop does not stop at a locked world, so the last unlocked one in the list wins: unlock
    // states 3, 0, 1 for worlds 1, 2, 3 give 3. This is the highest world only as long as WorldIds
    // is in ascending order.
    for (int id : DataModel::WorldIds)
        if (GetDataWorldmapManager(id).UnlockState() >= 1) newest = id;
    return newest;
}

engine::GameObject* DataManager::BundleUpgradeBoard(int id, const std::string& path) {
    // The handle is tested as well as the entry. One that no longer holds an object falls through,
    // and the board is made again.
    if (auto kept = BundleUpgradeRes.find(id); kept != BundleUpgradeRes.end() && kept->second) return kept->second.get();
    // Nothing is remembered for a missing board, so a later call finds it once its content is
    // loaded.
    if (!engine::Prefabs::Exists(path)) {
        engine::Log::WarningOnce("DataManager.board." + path, "DataManager: restaurant " + std::to_string(id) + "'s upgrade board '" +
                                                                 path + "' is not loaded; it reads as not fully upgraded");
        return nullptr;
    }
    engine::Transform* found = transform()->Find("BundleUpgradeBoards");
    engine::GameObject* holder = found ? found->gameObject() : nullptr;
    if (!holder) {
        holder = engine::GameObject::Create("BundleUpgradeBoards", transform());
        holder->SetActive(false);  // kept asleep: the board neither builds its cards nor plays
    }
    // The holder must already be asleep at this point; a board created under an active parent
    // would wake before it could be switched off.
    engine::GameObject* board = engine::Prefabs::Instantiate(path, holder->transform());
    if (board) BundleUpgradeRes[id] = engine::Handle<engine::GameObject>(board);
    return board;
}

bool DataManager::CheckUpGradeFullOfRes() {
    const int id = GameSetting::IDRestaurant;
    engine::GameObject* upgradeObject = nullptr;
    if (id < 11) {
        // The list is built only while it is empty, and without the hook it stays empty and the
        // check answers false.
        if (LstUpgradeRes.empty() && BuildUpgradeObjects) BuildUpgradeObjects(*this);
        // Restaurant 1 is at index 0 and restaurant 10 at index 9. An id of 0 or less, or one past
        // the list, leaves the object null.
        if (id >= 1 && static_cast<size_t>(id - 1) < LstUpgradeRes.size()) upgradeObject = LstUpgradeRes[id - 1].get();
    } else if (GameSetting::listObjRes) {
        // Later restaurants bring their board in their content: its address names a template, not an
        // object of the scene, so a kept inactive copy of it answers.
        auto it = GameSetting::listObjRes->find("UpgradeRes" + std::to_string(id));
        if (it != GameSetting::listObjRes->end()) upgradeObject = BundleUpgradeBoard(id, it->second);
    }
    // Without the upgrade object the items cannot be tested.
    return upgradeObject && IsUpgradeObjectFull && IsUpgradeObjectFull(*upgradeObject);
}
