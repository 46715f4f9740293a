/*
 * Passes a restaurant's prefix and its clearing on to the upgrade store, and keeps the mark that
 * the effect was played in that store's record of item 0.
 */
#include "data/stores/DataRestaurant.h"

#include "data/store/DataCategory.h"

void DataRestaurant::SetPrefix(std::string_view prefix) {
    DataManagerBase::SetPrefix(prefix);
    dataUpgrade.SetPrefix(std::string(DataKey::DataCategory::Upgrade) + "_" + std::string(prefix));
}

void DataRestaurant::DeleteAll() {
    ClearIntValues();
    ClearStringValues();
    ClearFloatValues();
    dataUpgrade.DeleteAll();
}

bool DataRestaurant::NeedPlayEffectInGamePlay(std::string_view) { return dataUpgrade.GetUpgradeData(0).effgp == 0; }

void DataRestaurant::SavePlayEffectInGamePlay(std::string_view) {
    // Must be a copy: GetUpgradeData gives a const reference, and only SaveUpgradeData stores a
    // change.
    ModelUpgradeData record = dataUpgrade.GetUpgradeData(0);
    record.effgp = 1;
    dataUpgrade.SaveUpgradeData(record);
}
