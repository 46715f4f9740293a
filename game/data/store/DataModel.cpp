/*
 * Hands out the player's stores and decides which of them are reloaded, emptied or listed for the
 * full sync. World and restaurant stores are built on first request and given their prefix there,
 * while the others are plain members. Both reloads retire the built stores, so a caller must ask
 * World or Restaurant again afterwards to see the new data.
 */
#include "data/store/DataModel.h"

#include <string>

DataModel::DataModel()
    : listDatas{ &common, &achievement, &dailyBonus, &currency, &decorate, &happiness, &store,
                 &starterPack, &tutorial, &unlockState, &dataSeasonPass, &greatDeal, &eventRacing } {}

DataWorldmap& DataModel::World(int id) {
    // Indexing adds a null slot for a new id, which the test below fills; World(2) gets the prefix
    // "world2".
    auto& slot = worldmaps[id];
    if (!slot) {
        slot = std::make_unique<DataWorldmap>();
        slot->Id = id;
        slot->SetPrefix("world" + std::to_string(id));
    }
    return *slot;
}

DataRestaurant& DataModel::Restaurant(int id) {
    auto& slot = restaurants[id];
    if (!slot) {
        slot = std::make_unique<DataRestaurant>();
        slot->Id = id;
        slot->SetPrefix("res" + std::to_string(id));
    }
    return *slot;
}

void DataModel::ForgetWorldsAndRestaurants() {
    // The moves leave null pointers in the maps, so both are cleared before anything walks them.
    for (auto& [id, s] : restaurants) retired_.push_back(std::move(s));
    for (auto& [id, s] : worldmaps) retired_.push_back(std::move(s));
    restaurants.clear();
    worldmaps.clear();
    // The retired upgrade stores still live, but they no longer answer.
    DataUpgrade::RecordsChanged();
}

void DataModel::LoadAllDatas() {
    common.LoadAllDatas();
    achievement.ReloadData();
    dailyBonus.LoadAllDatas();
    currency.LoadAllDatas();
    decorate.LoadAllDatas();
    social.LoadAllDatas();
    happiness.LoadAllDatas();
    store.LoadAllDatas();
    ForgetWorldsAndRestaurants();
    downloadKey.LoadAllDatas();
    tutorial.LoadAllDatas();
    starterPack.LoadAllDatas();
    unlockState.LoadAllDatas();
    dataSeasonPass.LoadAllDatas();
    greatDeal.LoadAllDatas();
    eventRacing.LoadAllDatas();
}

void DataModel::ReloadDatas() {
    // The texts are "{}" because an empty one would make each store read its entry again.
    for (DataManagerBase* s : std::initializer_list<DataManagerBase*>{ &common, &achievement, &dailyBonus, &currency,
                                                                        &decorate, &social, &happiness, &store })
        s->LoadAllDatas("{}", "{}", "{}");
    ForgetWorldsAndRestaurants();
    for (DataManagerBase* s : std::initializer_list<DataManagerBase*>{ &tutorial, &dataSeasonPass, &greatDeal, &eventRacing })
        s->LoadAllDatas("{}", "{}", "{}");
}
