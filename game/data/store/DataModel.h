#pragma once
// The catalogue of the player's stores: creates each with its prefix, keeps the world and
// restaurant stores by id, and lists the stores whose full contents are synced.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/store/DataManagerBase.h"
#include "data/stores/DataAchievement.h"
#include "data/stores/DataAdsCross.h"
#include "data/stores/DataCommon.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataDailyBonus.h"
#include "data/stores/DataDecorateSync.h"
#include "data/stores/DataEventRacing.h"
#include "data/stores/DataGreat.h"
#include "data/stores/DataRestaurant.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSocial.h"
#include "data/stores/DataWorldmap.h"

class DataModel {
public:
    // The worlds and restaurants the game ships with, in the order the sync forms list them; the
    // game's constants hold the same lists.
    static constexpr std::array<int, 3> WorldIds = { 1, 2, 3 };
    static constexpr std::array<int, 11> RestaurantIds = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

    DataModel();
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;

    // Every store rereads its entries; world and restaurant stores are made afresh on next use.
    void LoadAllDatas();
    // Empties stores in memory, leaving their entries as they are.
    void ReloadDatas();

    // The world or restaurant store of that id, made on first use.
    DataWorldmap& World(int id);
    DataRestaurant& Restaurant(int id);

    DataCurrency currency;
    DataDecorateSync decorate;
    DataDailyBonus dailyBonus;
    DataAchievement achievement;
    DataCommon common;
    DataSocial social;
    DataManagerBase happiness{ "happiness" };
    DataManagerBase store{ "store" };
    DataManagerBase downloadKey{ "key_downloaded" };
    DataManagerBase starterPack{ "starter_pack" };
    DataManagerBase tutorial{ "tutorial" };
    DataManagerBase evtPopupData{ "evtpopup_data" };
    DataManagerBase unlockState{ "unl_state" };
    std::map<int, std::unique_ptr<DataRestaurant>> restaurants;
    std::map<int, std::unique_ptr<DataWorldmap>> worldmaps;
    std::vector<DataManagerBase*> listDatas;
    DataSeasonPass dataSeasonPass;
    DataAdsCross adsCross;
    DataGreat greatDeal;
    DataEventRacing eventRacing;

private:
    void ForgetWorldsAndRestaurants();
    // Stores dropped by a reload stay alive until the model goes, so no reference handed out
    // earlier ever dangles; callers are expected to ask again rather than keep them.
    std::vector<std::unique_ptr<DataManagerBase>> retired_;
};
