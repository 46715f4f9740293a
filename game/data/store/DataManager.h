#pragma once
// The persistent owner of all player stores and the entry point to player data: hands out the
// stores, makes world and restaurant stores on first use, and answers the common progress questions.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/SingletonPersistent.h"
#include "data/store/DataModel.h"
#include "data/stores/DataTutorial.h"
#include "engine/core/Object.h"

class DataManager : public SingletonPersistent<DataManager> {
public:
    using AnalyticDatas = std::map<std::string, std::string>;

    DataManager();

    static DataManager* GetInstance() { return Instance(); }
    static DataModel* GetDataModel();

    DataCurrency& m_DataCurrency() { return dataModel->currency; }
    DataDecorateSync& m_DataDecorate() { return dataModel->decorate; }
    DataDailyBonus& m_DataDailyBonus() { return dataModel->dailyBonus; }
    DataSocial& m_DataSocial() { return dataModel->social; }
    DataAdsCross& m_DataAdsCross() { return dataModel->adsCross; }
    DataGreat& m_DataGreatDeal() { return dataModel->greatDeal; }
    DataEventRacing& m_DataEventRacing() { return dataModel->eventRacing; }
    DataCurrency& GetDataCurrency() { return m_DataCurrency(); }
    DataDecorateSync& GetDataDecorate() { return m_DataDecorate(); }
    DataAchievement& GetDataAchievement();

    DataWorldmap& GetDataWorldmapManager(int worldId) { return dataModel->World(worldId); }
    DataWorldmap& GetDataWorld(int worldId) { return dataModel->World(worldId); }
    DataRestaurant& GetDataRestaurantManagerForRest(int restaurantId) { return dataModel->Restaurant(restaurantId); }
    DataRestaurant& GetDataRes(int restaurantId) { return dataModel->Restaurant(restaurantId); }

    int GetWorldmapCoins(int worldId);
    void SetWorldmapCoins(int worldId, int amount, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    void AddWorldmapCoins(int worldId, int amount, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    void MinusWorldmapCoins(int worldId, int amount, const AnalyticDatas& analyticDatas = {}, bool raiseEvents = false);
    int GetWorldMapKeys(int worldId);
    void SetWorldMapKeys(int worldId, int count);
    void AddWorldmapKeys(int worldId, int count);
    int GetWorldmapLevels(int worldId);
    // Written only when the level is not below the world's unlock state.
    void SetWorldmapLevels(int worldId, int level);
    int GetLevelStage(int worldId, int levelId);
    // Written only when the stage is not below the stored one (an equal stage is written again).
    void SetLevelStage(int worldId, int levelId, int stage);
    int GetTutorial(std::string_view key);
    void SetTutorial(std::string_view key, int state);
    int GetRacing(std::string_view key);
    void SetRacing(std::string_view key, int state);
    // The item's upgrade level, at most 3; 1 without a record.
    int GetItemUpgradeData(int restaurantId, int itemId);
    int GetEffectUpgradeData(int restaurantId, int itemId);
    bool NeedPlayEffectInGamePlay(int restaurantId, std::string_view configName);
    void SavePlayEffectInGamePlay(int restaurantId, std::string_view configName);
    // The highest world with an unlocked level, or 1.
    int GetNewestMapId();
    int GetNewestMapIdByOrder() { return GetNewestMapId(); }
    // Every kitchen item of the current restaurant is fully upgraded.
    bool CheckUpGradeFullOfRes();
    engine::GameObject* BundleUpgradeBoard(int id, const std::string& path);
    // Installed by the upgrades at start-up: whether every item listed on an upgrade object is full.
    // Unset, no restaurant reads as fully upgraded.
    static inline bool (*IsUpgradeObjectFull)(engine::GameObject& upgradeObject) = nullptr;

    std::unique_ptr<DataTutorial> dataTutorial;
    std::unique_ptr<DataModel> dataModel;
    // The upgrade objects of restaurants 1 to 10, by id - 1; built on first need by the upgrade screens'
    // hook, which the stores cannot reach directly.
    std::vector<engine::Handle<engine::GameObject>> LstUpgradeRes;
    // Restaurants 11 and on: a kept copy of the board their content brings, by restaurant.
    std::map<int, engine::Handle<engine::GameObject>> BundleUpgradeRes;
    static inline void (*BuildUpgradeObjects)(DataManager& manager) = nullptr;

protected:
    void Awake() override { SingletonPersistent<DataManager>::Awake(); }
};

struct DataHelper {
    static DataManager* dataManager() { return DataManager::GetInstance(); }
};
